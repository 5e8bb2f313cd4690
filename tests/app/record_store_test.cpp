/*
 * Checks RecordStore against a real temporary folder: tests put bytes on disk, call load or save,
 * and compare the names and contents found afterwards. The fixture supplies a store under a new
 * home, a two-record list and the exact text that list is saved as, so a save is judged by its
 * bytes and not only by loading it back. Loops whose rounds would leave files for the next one
 * build their own home and store. The last two tests pass in a FaultyFileSystem, which logs the
 * calls of a save and can fail a chosen one.
 */
#include "app/record_store.h"

#include "tests/app/faulty_file_system.h"
#include "tests/app/save_in_progress.h"
#include "tests/app/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// googletest builds a new fixture object for each TEST_F, so files left by one test are not seen
// by the next.
class RecordStoreTest : public ::testing::Test {
protected:
    fs::path documents() const { return home_.path() / "Documents"; }
    fs::path data() const { return documents() / "Velmora" / "Data"; }
    fs::path member_file() const { return data() / "MFadm01.json"; }

    // The names in the Data folder, sorted.
    std::vector<std::string> data_files() const
    {
        // Hidden names that start with a dot are listed too, so a temporary file left by a save
        // shows up in the comparisons.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no fixed order; sorting lets a test compare the
        // whole list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Returns the message of a StoreFailure so that callers can go on to check the folder. An
    // exception of another type passes through and fails the test, and a save that succeeds yields
    // a text no caller expects.
    std::string failure_of_save(const RecordList& records)
    {
        try {
            store_.save("MFadm01", records);
        } catch (const StoreFailure& failure) {
            return failure.what();
        }
        return "no failure";
    }

    // Must stay declared before store_: members are initialised in declaration order, and
    // documents() reads home_ while store_ is being built.
    TempFolder home_;
    RecordStore store_{documents()};
    const RecordList members_ = {
        {{"mfad", "adm01"}, {"mfsp", "S1"}, {"mfsn", "Baker"}, {"mfnm1", "José"}},
        {{"mfad", "adm01"}, {"mfsp", "S1"}, {"mfsn", "Cole"}, {"mfnm1", "Ann"}},
    };
    // The exact saved form: two spaces per level, keys in the record's order, é as its two raw
    // UTF-8 bytes instead of an escape, and no line break after the closing bracket.
    const std::string members_text_ =
        "[\n"
        "  {\n"
        "    \"mfad\": \"adm01\",\n"
        "    \"mfsp\": \"S1\",\n"
        "    \"mfsn\": \"Baker\",\n"
        "    \"mfnm1\": \"Jos\xC3\xA9\"\n"
        "  },\n"
        "  {\n"
        "    \"mfad\": \"adm01\",\n"
        "    \"mfsp\": \"S1\",\n"
        "    \"mfsn\": \"Cole\",\n"
        "    \"mfnm1\": \"Ann\"\n"
        "  }\n"
        "]";
};

// MFadm01.json.damaged-<YYYYMMDD-HHMMSS> followed by the ending.
bool is_damaged_copy_name(const std::string& name, const std::string& ending)
{
    const std::string start = "MFadm01.json.damaged-";
    // Eight digits of date, a dash and six digits of time: 8 + 1 + 6 = 15.
    const std::size_t stamp_size = 15;
    // The exact length is checked first, so the loop below cannot index past the name and the
    // start and ending cannot overlap. The start has 21 characters, so a plain copy name has 36
    // and one ending in "-2" has 38.
    if (name.size() != start.size() + stamp_size + ending.size() || !name.starts_with(start) || !name.ends_with(ending))
        return false;
    for (std::size_t i = 0; i < stamp_size; ++i) {
        const char c = name[start.size() + i];
        // Index 8 is the dash between date and time. Only the shape is checked, so a stamp of all
        // nines would pass as well.
        if (i == 8 ? c != '-' : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

// Builds the same local-time stamp as the names of damaged copies, so a test can occupy such a
// name beforehand.
std::string local_stamp(std::time_t moment)
{
    std::tm local {};
#ifdef _WIN32
    // The two platforms take these arguments in opposite order; both fill the caller's struct.
    localtime_s(&local, &moment);
#else
    localtime_r(&moment, &local);
#endif
    // The stamp needs 15 characters and the terminating NUL, so 32 is ample.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}

TEST(IsRefusedFileName, RefusesNamesThatCouldLeaveTheirFolder)
{
    struct Case {
        std::string name;
        bool refused;
    };
    // Dots are refused when the name is nothing but dots or ends in one, while "a..b" passes. The
    // NUL case gives its length, 8, because a plain literal would end at "adm" and hide the rest.
    // Device names count in either case and with an extension, as in "Nul.json", but only as the
    // whole base name: "CONSOLE", "COM10" and "LPT" are good names.
    const Case cases[] = {
        {"adm01", false}, {"a.b", false}, {".hidden", false}, {"a..b", false}, {"Member_Roster", false},
        {"José", false}, {"", true}, {".", true}, {"..", true}, {"...", true}, {"a/b", true},
        {"/adm01", true}, {"a\\b", true}, {"C:adm01", true}, {"adm01:", true},
        {std::string("adm\0../x", 8), true},
        // Names Windows refuses.
        {"CON", true}, {"con", true}, {"Nul.json", true}, {"PRN .x", true}, {"aux", true}, {"COM1", true},
        {"lpt9.pdf", true}, {"COM\u00B9", true}, {"CONIN$", true}, {"adm01.", true}, {"adm01 ", true},
        {"a<b", true}, {"a>b", true}, {"a\"b", true}, {"a|b", true}, {"a?b", true}, {"a*b", true},
        {"a\tb", true}, {"a\x1F", true},
        {"CONSOLE", false}, {"COM10", false}, {"xCON", false}, {"SPCON", false}, {"LPT", false}, {"a.b.c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_refused_file_name(c.name), c.refused) << "name \"" << c.name << "\"";
}

TEST_F(RecordStoreTest, PathsLieInTheDataAndReportsFolders)
{
    EXPECT_EQ(store_.data_path("MFadm01"), member_file());
    // Asking for the path is what creates the folder; no save has run yet.
    EXPECT_TRUE(fs::is_directory(data()));
    const fs::path roster = store_.report_path("adm01", "Member_Roster");
    EXPECT_EQ(roster, documents() / "Velmora" / "Reports" / "adm01" / "Member_Roster.pdf");
    EXPECT_TRUE(fs::is_directory(roster.parent_path()));
}

TEST_F(RecordStoreTest, RefusedNamesYieldNoPathAndNoFolder)
{
    EXPECT_THAT([&] { store_.data_path("../MFadm01"); },
        ::testing::ThrowsMessage<StoreFailure>(::testing::HasSubstr("\"../MFadm01\"")));
    EXPECT_THROW(store_.data_path(".."), StoreFailure);
    EXPECT_THROW(store_.reports_dir("adm01/x"), StoreFailure);
    EXPECT_THROW(store_.report_path("..", "Member_Roster"), StoreFailure);
    // Here the ID is good and only the report name is bad. Since no Reports folder may exist
    // below, both names have to be checked before a folder is made.
    EXPECT_THROW(store_.report_path("adm01", "C:\\Roster"), StoreFailure);
    EXPECT_THROW(store_.load("a\\b"), StoreFailure);
    EXPECT_THROW(store_.save("...", members_), StoreFailure);
    EXPECT_FALSE(fs::exists(documents() / "Velmora" / "Reports"));
    EXPECT_FALSE(fs::exists(documents() / "Velmora" / "Reports" / "adm01"));
}

// The refusal names the whole ID, also past a NUL, with its control characters made visible.
TEST_F(RecordStoreTest, TheRefusalOfANameShowsItWhole)
{
    using namespace std::string_literals;
    // The s suffix keeps the NUL and what follows it; as a plain C string the ID would end at "ad"
    // and lose its slash.
    EXPECT_THAT([&] { store_.reports_dir("ad\0m/x"s); },
        ::testing::ThrowsMessage<StoreFailure>(
            ::testing::StrEq("Refused the file name \"ad\\x00m/x\": it could lead outside its folder")));
    EXPECT_THAT([&] { store_.data_path("SPad\0min"s); },
        ::testing::ThrowsMessage<StoreFailure>(::testing::HasSubstr("\"SPad\\x00min\"")));
    // A control character without a separator gets the other reason: the name stays in its folder,
    // but Windows refuses it.
    EXPECT_THAT([&] { store_.data_path("SPad\tmin"s); },
        ::testing::ThrowsMessage<StoreFailure>(
            ::testing::StrEq("Refused the file name \"SPad\\x09min\": Windows does not take it")));
}

#ifndef _WIN32
// Other users of the computer cannot list the record files and reports, whose names tell
// the administrator IDs.
TEST_F(RecordStoreTest, TheProgramsFoldersAreTheUsersAlone)
{
    store_.data_path("MFadm01");
    store_.report_path("adm01", "Member_Roster");
    for (const fs::path& folder : {documents() / "Velmora", data(), documents() / "Velmora" / "Reports",
             documents() / "Velmora" / "Reports" / "adm01"}) {
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
        // The mask 07777 takes in the set-ID and sticky bits, so the mode must be exactly 0700.
        // Folders made with the default mode under the common umask 022 would come out as 0755 and
        // fail here.
        EXPECT_EQ(status.st_mode & 07777, 0700u) << folder;
    }
}
#endif

TEST_F(RecordStoreTest, AFolderThatCannotBeMadeIsAFolderFailure)
{
    // A plain file named Velmora makes it impossible to create Data or Reports beneath it.
    write_file(documents() / "Velmora", "a file where the folder belongs");
    try {
        store_.data_path("MFadm01");
        FAIL() << "no failure";
    } catch (const FolderAccessFailure& failure) {
        // The failure names the folder that was asked for, not the parent that stands in the way.
        EXPECT_EQ(failure.folder(), data());
        EXPECT_STRNE(failure.what(), "");
    }
    EXPECT_THROW(store_.report_path("adm01", "Member_Roster"), FolderAccessFailure);
}

TEST_F(RecordStoreTest, AMissingFileLoadsAsMissing)
{
    // A missing file is an ordinary result with its own status, not an exception, and it still
    // carries the file name for messages.
    const LoadResult result = store_.load("MFadm01");
    EXPECT_EQ(result.status, LoadStatus::Missing);
    EXPECT_EQ(result.file_name, "MFadm01.json");
    EXPECT_TRUE(result.records.empty());
}

TEST_F(RecordStoreTest, SavesTheRecordFileLayoutAndLoadsItBack)
{
    const SaveResult saved = store_.save("MFadm01", members_);
    EXPECT_FALSE(saved.damaged_copy);
    EXPECT_EQ(file_text(member_file()), members_text_);
    // The record file alone remains, so the save has cleaned up its temporary file.
    EXPECT_EQ(data_files(), std::vector<std::string>{"MFadm01.json"});

    const LoadResult loaded = store_.load("MFadm01");
    EXPECT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.records, members_);

    // An empty list is a good file: it is written as "[]" and loads as Loaded, which keeps it
    // apart from Missing.
    store_.save("MFadm01", {});
    EXPECT_EQ(file_text(member_file()), "[]");
    EXPECT_EQ(store_.load("MFadm01").status, LoadStatus::Loaded);
}

TEST_F(RecordStoreTest, LoadsValuesAsTrimmedText)
{
    // Covers the conversions to text: outer spaces are dropped, null becomes an empty string, a
    // number keeps its digits and true becomes "True" with a capital.
    write_file(member_file(), R"([{"mfsn": "  Baker ", "mfnm2": null, "mfph1": 3, "mfkd": true}])");
    const LoadResult loaded = store_.load("MFadm01");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.records,
        (RecordList{{{"mfsn", "Baker"}, {"mfnm2", ""}, {"mfph1", "3"}, {"mfkd", "True"}}}));
}

TEST_F(RecordStoreTest, AFileWithAByteOrderMarkIsCorrupted)
{
    // The text after the three mark bytes is good, so the mark alone makes the file Corrupted.
    write_file(member_file(), "\xEF\xBB\xBF" + members_text_);
    const LoadResult loaded = store_.load("MFadm01");
    EXPECT_EQ(loaded.status, LoadStatus::Corrupted);
    EXPECT_EQ(loaded.file_name, "MFadm01.json");
    EXPECT_TRUE(loaded.records.empty());
}

TEST_F(RecordStoreTest, LoadFailuresNameTheFile)
{
    struct Case {
        std::string text;
        std::string failure;
    };
    // These files make load throw instead of returning Corrupted. Items are counted from 0, so
    // "Cole" is item 1. In the last text the byte E9 opens a multi-byte UTF-8 sequence, which the
    // following "k" cannot continue.
    const Case cases[] = {
        {R"({"mfsn": "Baker"})", "MFadm01.json is not a Json list"},
        {R"([{"mfsn": "Baker"}, "Cole"])", "MFadm01.json item 1 is not a dict"},
        {"[{\"mfsn\": \"Ba\xE9ker\"}]", "MFadm01.json is not valid UTF-8 text"},
    };
    for (const Case& c : cases) {
        write_file(member_file(), c.text);
        EXPECT_THAT([&] { store_.load("MFadm01"); },
            ::testing::ThrowsMessage<StoreFailure>(::testing::StrEq(c.failure)));
        // A failed load must leave the file's bytes alone.
        EXPECT_EQ(file_text(member_file()), c.text);
    }
}

TEST_F(RecordStoreTest, OnlyRegularFilesAreRead)
{
    const std::string refused = "MFadm01.json is not a regular file; it is left as it is";
    // A plain open of a pipe for reading waits for a writer, and /dev/zero never ends, so a store
    // that read before checking the kind of file would hang here.
    const std::function<void(const fs::path&)> make_file[] = {
        [](const fs::path& file) { fs::create_directories(file); },
#ifndef _WIN32
        [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
#endif
    };
    for (const auto& make : make_file) {
        TempFolder home;
        RecordStore store(home.path());
        const fs::path file = store.data_path("MFadm01");
        make(file);
        // symlink_status looks at the link itself, so a link replaced by a regular file would be
        // noticed.
        const fs::file_type kind = fs::symlink_status(file).type();
        EXPECT_THAT([&] { store.load("MFadm01"); }, ::testing::ThrowsMessage<StoreFailure>(::testing::StrEq(refused)));
        EXPECT_THAT([&] { store.save("MFadm01", members_); },
            ::testing::ThrowsMessage<StoreFailure>(::testing::StrEq(refused)));
        EXPECT_EQ(fs::symlink_status(file).type(), kind);
        // One entry means that the refused save left neither a temporary file nor a damaged copy.
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    }
}

TEST_F(RecordStoreTest, AFileLargerThanTheCapIsRefusedUnread)
{
    write_file(member_file(), "");
    // Growing the file by resizing gives one byte more than the cap without the test having to
    // write the contents.
    fs::resize_file(member_file(), RecordStore::largest_file + 1);
    const std::string refused = "MFadm01.json is larger than 1 GB; it is left as it is";
    EXPECT_THAT([&] { store_.load("MFadm01"); }, ::testing::ThrowsMessage<StoreFailure>(::testing::StrEq(refused)));
    // A file over the cap is not treated as damage: the save is refused, and the file is neither
    // set aside nor replaced.
    EXPECT_THAT(failure_of_save(members_), ::testing::StrEq(refused));
    EXPECT_EQ(fs::file_size(member_file()), RecordStore::largest_file + 1);
    EXPECT_EQ(data_files(), std::vector<std::string>{"MFadm01.json"});
}

TEST_F(RecordStoreTest, NestingDeeperThanRecordsNeedIsDamage)
{
    // Builds a file with the given number of nested containers. The outer list and the record
    // count as two, so nested(4) gives [{"mfsn": [[]]}] with two arrays as the value.
    const auto nested = [](int containers) {
        const int inside = containers - 2;
        return "[{\"mfsn\": " + std::string(inside, '[') + std::string(inside, ']') + "}]";
    };
    write_file(member_file(), nested(deepest_nesting));
    const LoadResult loaded = store_.load("MFadm01");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    // A value that is itself a list is kept as its JSON text, here the same brackets that were
    // written.
    EXPECT_EQ(loaded.records[0].get("mfsn"), std::string(deepest_nesting - 2, '[') + std::string(deepest_nesting - 2, ']'));

    // About 75,000 arrays once overflowed the stack when the value was written out as text.
    for (const int containers : {deepest_nesting + 1, 75000}) {
        TempFolder home;
        RecordStore store(home.path());
        const fs::path file = store.data_path("MFadm01");
        write_file(file, nested(containers));
        // One container over the limit is already damage, and the save that follows sets such a
        // file aside like other damaged text.
        EXPECT_EQ(store.load("MFadm01").status, LoadStatus::Corrupted) << containers << " containers";
        const SaveResult saved = store.save("MFadm01", members_);
        ASSERT_TRUE(saved.damaged_copy);
        EXPECT_EQ(file_text(*saved.damaged_copy), nested(containers));
        EXPECT_EQ(file_text(file), members_text_);
    }
}

TEST(RecordFields, ARecordOfManyKeysKeepsTheirOrderAndOneValueAKey)
{
    // The repeated key keeps its first place and takes the later value. The loop then overwrites
    // k1 in place and appends the other 99 keys, which gives 100 fields with k1 at index 0 and k0
    // at index 1.
    Record record{{"k1", "first"}, {"k1", "second"}};
    for (int i = 0; i < 100; ++i)
        record.set("k" + std::to_string(i), "v" + std::to_string(i));
    record.set("k50", "changed");
    record.set("k1", "changed too");
    const Record copy = record;
    Record assigned;
    assigned = copy;
    // The casts give the three pointers one type, which the braced list needs, and make the checks
    // run on const records.
    for (const Record* r : {&copy, &static_cast<const Record&>(record), &static_cast<const Record&>(assigned)}) {
        ASSERT_EQ(r->fields().size(), 100u);
        EXPECT_EQ(r->fields()[0], Record::Field("k1", "changed too"));
        EXPECT_EQ(r->fields()[1], Record::Field("k0", "v0"));
        EXPECT_EQ(r->get("k50"), "changed");
        EXPECT_EQ(r->get("k99"), "v99");
        // An absent key reads as an empty string, the same as a key with an empty value.
        EXPECT_EQ(r->get("k100"), "");
    }
    // Adding a key to one record must not show in the record it was assigned from.
    assigned.set("k200", "new");
    EXPECT_EQ(assigned.fields()[assigned.size() - 1], Record::Field("k200", "new"));
    EXPECT_EQ(copy.get("k200"), "");
}

TEST_F(RecordStoreTest, ALoadedFileWithRepeatedKeysKeepsTheLastValueInTheFirstPlace)
{
    std::string text = "[{";
    // Each of the 100 keys is written twice: k0 first with 0 and then with 100, k99 with 99 and
    // then 199. The closing "end" field takes up the last comma and makes 101 fields.
    for (int i = 0; i < 200; ++i)
        text += "\"k" + std::to_string(i % 100) + "\": \"" + std::to_string(i) + "\",";
    text += "\"end\": \"x\"}]";
    write_file(member_file(), text);
    const LoadResult loaded = store_.load("MFadm01");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    const auto& fields = loaded.records[0].fields();
    ASSERT_EQ(fields.size(), 101u);
    EXPECT_EQ(fields[0], Record::Field("k0", "100"));
    EXPECT_EQ(fields[99], Record::Field("k99", "199"));
    EXPECT_EQ(fields[100], Record::Field("end", "x"));
}

TEST_F(RecordStoreTest, ADamagedFileIsSetAsideBeforeItIsReplaced)
{
    // A cut-off text, a dict instead of a list, an item that is no dict, bytes that are not UTF-8,
    // and an empty file. Some of these make load throw, but for a save they all count as damage,
    // so the old bytes are kept under another name.
    const std::string damaged_texts[] = {
        "[{\"mfsn\": \"Baker\"", R"({"mfsn": "Baker"})", R"([["Baker"]])", "[\"\xFF\"]", ""};
    for (const std::string& damaged : damaged_texts) {
        TempFolder home;
        RecordStore store(home.path());
        const fs::path file = store.data_path("MFadm01");
        write_file(file, damaged);

        const SaveResult saved = store.save("MFadm01", members_);
        // ASSERT is needed here, since the lines below dereference the optional.
        ASSERT_TRUE(saved.damaged_copy) << "damaged text: " << damaged;
        EXPECT_EQ(saved.damaged_copy->parent_path(), file.parent_path());
        EXPECT_TRUE(is_damaged_copy_name(saved.damaged_copy->filename().string(), ""))
            << saved.damaged_copy->filename();
        EXPECT_EQ(file_text(*saved.damaged_copy), damaged);
        EXPECT_EQ(file_text(file), members_text_);
    }
}

TEST_F(RecordStoreTest, ATakenDamagedNameGetsANumber)
{
    // Take the names of this second and the next, so the save's own second is taken.
    const std::time_t now = std::time(nullptr);
    for (std::time_t moment : {now, now + 1})
        write_file(data() / ("MFadm01.json.damaged-" + local_stamp(moment)), "earlier damage");
    write_file(member_file(), "not json");

    const SaveResult saved = store_.save("MFadm01", members_);
    ASSERT_TRUE(saved.damaged_copy);
    // Numbering starts at 2; the unnumbered name counts as the first.
    EXPECT_TRUE(is_damaged_copy_name(saved.damaged_copy->filename().string(), "-2")) << saved.damaged_copy->filename();
    EXPECT_EQ(file_text(*saved.damaged_copy), "not json");
}

TEST_F(RecordStoreTest, AGoodFileIsReplacedWithoutACopy)
{
    // This file was not written by the store, but it parses as a record list, so nothing would be
    // lost as damage and no copy is made.
    write_file(member_file(), R"([{"mfsn": "written elsewhere"}])");
    EXPECT_FALSE(store_.save("MFadm01", members_).damaged_copy);
    EXPECT_EQ(data_files(), std::vector<std::string>{"MFadm01.json"});
}

TEST_F(RecordStoreTest, DamageAfterALoadOrSaveIsStillSeen)
{
    store_.save("MFadm01", members_);
    // A store that relied on its own last save and skipped the check would replace this text
    // without keeping it.
    write_file(member_file(), "damaged after our save");
    EXPECT_TRUE(store_.save("MFadm01", members_).damaged_copy);

    // Loads the good file first, so the store has seen it in good order just before it is damaged.
    ASSERT_EQ(store_.load("MFadm01").status, LoadStatus::Loaded);
    // The same size as the loaded file, only the time of the change differs.
    write_file(member_file(), std::string(members_text_.size(), '#'));
    // Five seconds ahead is a clear difference even where file times are coarse; with equal size
    // and time, the two files could not be told apart without reading them.
    fs::last_write_time(member_file(), fs::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_TRUE(store_.save("MFadm01", members_).damaged_copy);
}

TEST_F(RecordStoreTest, AFolderStandingAtTheFilePathFailsTheSave)
{
    // The inner folder makes the one at the file path non-empty, and it must still be there after
    // the failed save.
    fs::create_directories(member_file() / "inside");
    EXPECT_THAT(failure_of_save(members_), ::testing::HasSubstr("MFadm01.json"));
    EXPECT_TRUE(fs::is_directory(member_file() / "inside"));
    EXPECT_EQ(data_files(), std::vector<std::string>{"MFadm01.json"});
}

#ifndef _WIN32
TEST_F(RecordStoreTest, AReadOnlyDataFolderFailsTheSaveAndKeepsTheFile)
{
    // Permission bits do not stop the superuser, so the save would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    store_.save("MFadm01", members_);
    // Write permission is taken from the folder, not the file, because creating, renaming and
    // removing entries depends on the folder.
    fs::permissions(data(), fs::perms::owner_write, fs::perm_options::remove);
    const std::string failure = failure_of_save({{{"mfsn", "Other"}}});
    // Given back before the checks, so that the temporary folder can be removed whatever their
    // outcome.
    fs::permissions(data(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_THAT(failure, ::testing::HasSubstr("MFadm01.json"));
    EXPECT_EQ(file_text(member_file()), members_text_);
    EXPECT_EQ(data_files(), std::vector<std::string>{"MFadm01.json"});
}
#endif

TEST_F(RecordStoreTest, AListThatCannotBeWrittenKeepsTheFile)
{
    store_.save("MFadm01", members_);
    // The list is refused for its content, with the item counted from 0; the old file stays and no
    // temporary file remains.
    EXPECT_THAT(failure_of_save({{{"mfsn", "Ba\xE9ker"}}}),
        ::testing::StrEq("MFadm01.json not saved: item 0 holds text that is not valid UTF-8"));
    EXPECT_EQ(file_text(member_file()), members_text_);
    EXPECT_EQ(data_files(), std::vector<std::string>{"MFadm01.json"});
}

TEST_F(RecordStoreTest, ASaveRemovesStaleTemporaryFilesOfItsOwnFileOnly)
{
    store_.save("MFadm01", members_);
    // A stale name is a dot, the record file's name, a dot, six letters or digits, and ".tmp".
    const std::vector<std::string> stale = {".MFadm01.json.a1B2c3.tmp", ".MFadm01.json.ZZZZZZ.tmp"};
    // Near misses: five characters instead of six, something after ".tmp", a dash among the six,
    // another record file, or no leading dot. A pattern that is too loose would delete one of
    // these.
    const std::vector<std::string> kept = {".MFadm01.json.owned.tmp", ".MFadm01.json.a1B2c.tmp",
        ".MFadm01.json.a1B2c3.tmp.x", ".MFadm01.json.a-B2c3.tmp", ".SPadm01.json.a1B2c3.tmp",
        "MFadm01.json.damaged-20260315-101500", "MFadm01.json.a1B2c3.tmp", "SPadm01.json"};
    for (const std::string& name : stale)
        write_file(data() / name, "left by a killed save");
    for (const std::string& name : kept)
        write_file(data() / name, "not a stale temporary file of MFadm01.json");
    write_file(data() / ".MFadm01.json.Owned1.tmp", "being written");
    // A folder of a matching name is no file of a save.
    fs::create_directories(data() / ".MFadm01.json.Folder.tmp");
    {
        // "Owned1" has six fitting characters, so only the running save protects that file. The
        // block keeps this object alive until the store's own save is done.
        const SaveInProgress running(data() / ".MFadm01.json.Owned1.tmp");
        store_.save("MFadm01", {});
    }
    std::vector<std::string> expected = kept;
    expected.push_back("MFadm01.json");
    expected.push_back(".MFadm01.json.Owned1.tmp");
    expected.push_back(".MFadm01.json.Folder.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(data_files(), expected);
    // The files that had to stay did not hinder the save itself.
    EXPECT_EQ(file_text(member_file()), "[]");
}

TEST_F(RecordStoreTest, TheRecordPathHoldsAFileWhileADamagedOneIsKept)
{
    FaultyFileSystem files;
    RecordStore store(documents(), {}, files);
    write_file(member_file(), "damaged");
    // Runs just before the new file is moved in. The damaged text must still be at the record path
    // then, so it has to be kept under a second name and not moved away, which would leave a
    // moment without a record file.
    files.before_call = [&](const std::string& call) {
        if (call == "replace") {
            EXPECT_EQ(file_text(member_file()), "damaged");
        }
    };
    const SaveResult saved = store.save("MFadm01", members_);
    ASSERT_TRUE(saved.damaged_copy);
    // Also proves that the check in the callback ran; without a "replace" call it would have been
    // skipped silently.
    EXPECT_EQ(std::count(files.calls.begin(), files.calls.end(), "replace"), 1);
    EXPECT_EQ(file_text(*saved.damaged_copy), "damaged");
    EXPECT_EQ(file_text(member_file()), members_text_);
}

TEST_F(RecordStoreTest, AReadErrorInTheDamageCheckFailsTheSaveAndKeepsTheFile)
{
    write_file(member_file(), members_text_);
    FaultyFileSystem files;
    RecordStore store(documents(), {}, files);
    files.before_call = [&](const std::string& call) {
        // The current call is already in the log when this runs, so its index is the size less
        // one: the fifth call has index 4.
        if (call == "read")
            files.failing.insert(files.calls.size() - 1);
    };
    // A file that cannot be read is not taken for damaged: the save stops with the system's
    // reason, and the good file is neither copied nor replaced.
    EXPECT_THAT([&] { store.save("MFadm01", {}); },
        ::testing::ThrowsMessage<StoreFailure>(::testing::StrEq("MFadm01.json: Input/output error")));
    EXPECT_EQ(file_text(member_file()), members_text_);
    EXPECT_EQ(data_files(), std::vector<std::string>{"MFadm01.json"});
}
