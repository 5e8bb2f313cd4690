#include "app/record_store.h"

#include "tests/app/faulty_file_system.h"
#include "tests/app/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The calls whose failure leaves the save to go on: a stale file that cannot be removed
// waits for the next save, and the folder is synced only once the new file is in place.
const std::set<std::string> tolerated_calls = {"names_in", "remove_if_stale", "sync_folder"};

const std::string stale_name = ".MFadm01.json.Stale1.tmp";

RecordList member_list(int count, const std::string& name)
{
    RecordList records;
    for (int i = 0; i < count; ++i)
        records.push_back({{"mfad", "adm01"}, {"mfsp", "S1"}, {"mfsn", name + std::to_string(i)}});
    return records;
}

// What stands in the Data folder before the save, besides a stale temporary file.
struct Beforehand {
    std::string name;
    std::string old_text;
};

std::vector<Beforehand> beforehands()
{
    return {
        {"no file", ""},
        {"a good file the store has not seen", serialize_record_list(member_list(3, "Old"))},
        {"a damaged file", "[{\"mfsn\": \"Old\""},
    };
}

// The names in the folder that are neither the record file nor the stale file of the setup.
std::vector<std::string> stray_files(const fs::path& data)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name != "MFadm01.json" && name != stale_name)
            names.push_back(name);
    }
    return names;
}

class Faults {
public:
    explicit Faults(const Beforehand& setup)
    {
        if (!setup.old_text.empty())
            write_file(file(), setup.old_text);
        write_file(data() / stale_name, "left by a killed save");
    }
    fs::path data() const { return home_.path() / "Velmora" / "Data"; }
    fs::path file() const { return data() / "MFadm01.json"; }

private:
    TempFolder home_;

public:
    FaultyFileSystem files;
    RecordStore store{home_.path(), [] { return std::string("20260315-101500"); }, files};
};

}

// Each call of a save to the file system is made to fail in turn: the record file keeps its
// old content byte for byte and the failure names the file and the system's reason, unless
// the failure cannot harm the save, which then goes on.
TEST(RecordStoreFaults, EveryFailingCallOfASaveKeepsTheOldFileAndIsReported)
{
    const RecordList new_list = member_list(4, "New");
    const std::string new_text = serialize_record_list(new_list);
    std::set<std::string> kinds_tried;
    for (const Beforehand& setup : beforehands()) {
        std::vector<std::string> clean_calls;
        {
            Faults clean(setup);
            clean.store.save("MFadm01", new_list);
            clean_calls = clean.files.calls;
            kinds_tried.insert(clean_calls.begin(), clean_calls.end());
            ASSERT_EQ(file_text(clean.file()), new_text);
        }
        for (std::size_t failing = 0; failing < clean_calls.size(); ++failing) {
            SCOPED_TRACE(setup.name + ", failing call " + std::to_string(failing) + " " + clean_calls[failing]);
            Faults faults(setup);
            faults.files.failing = {failing};
            if (tolerated_calls.count(clean_calls[failing])) {
                faults.store.save("MFadm01", new_list);
                EXPECT_EQ(file_text(faults.file()), new_text);
            } else {
                EXPECT_THAT([&] { faults.store.save("MFadm01", new_list); },
                    ::testing::ThrowsMessage<StoreFailure>(
                        ::testing::AllOf(::testing::StartsWith("MFadm01.json"), ::testing::HasSubstr("Input/output error"))));
                EXPECT_EQ(fs::exists(faults.file()), !setup.old_text.empty());
                if (!setup.old_text.empty()) {
                    EXPECT_EQ(file_text(faults.file()), setup.old_text);
                }
            }
            EXPECT_EQ(faults.files.calls[failing], clean_calls[failing]);
            const std::vector<std::string> strays = stray_files(faults.data());
            if (setup.name == "a damaged file" && file_text(faults.file()) == new_text)
                EXPECT_EQ(strays, std::vector<std::string>{"MFadm01.json.damaged-20260315-101500"});
            else
                EXPECT_EQ(strays, std::vector<std::string>{});
        }
    }
    EXPECT_EQ(kinds_tried,
        (std::set<std::string>{"names_in", "remove_if_stale", "create_temporary", "write", "flush_to_disk",
            "temporary stamp", "open_for_reading", "is_regular", "stamp", "read", "link", "replace", "sync_folder"}));
}

// When the new file cannot be moved in and the second name of the damaged file cannot be
// taken back either, the damaged file is left with one name more and nothing else changes.
TEST(RecordStoreFaults, AFailedReplaceThatCannotUndoItsCopyLeavesOnlyTheCopy)
{
    const Beforehand damaged = beforehands()[2];
    Faults faults(damaged);
    faults.files.before_call = [&](const std::string& call) {
        if (call == "replace" || call == "remove")
            faults.files.failing.insert(faults.files.calls.size() - 1);
    };
    EXPECT_THAT([&] { faults.store.save("MFadm01", member_list(1, "New")); },
        ::testing::ThrowsMessage<StoreFailure>(
            ::testing::StrEq("MFadm01.json: cannot replace the file: Input/output error")));
    EXPECT_EQ(file_text(faults.file()), damaged.old_text);
    EXPECT_EQ(stray_files(faults.data()), std::vector<std::string>{"MFadm01.json.damaged-20260315-101500"});
}
