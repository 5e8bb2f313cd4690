/*
 * Ends the kids upload before each of its file-system calls in turn, runs it again, and compares
 * the member and kid files with those of an uninterrupted run. A first run through a counting file
 * system gives both the expected files and the number of steps. Each round then starts from the
 * same families in a new folder, with the run to be ended in a forked child, since _Exit ends the
 * whole process.
 */
#include "app/record_store.h"
#include "uploads/kids_saves.h"

#include "tests/app/faulty_file_system.h"
#include "tests/app/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const UploadKeys keys{"adm01", "SP01", "2026-03-15"};

Record family(const std::string& sort_name)
{
    return {{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", sort_name}, {"mfnm1", "Ann " + sort_name}, {"mfkd", "No"},
        {"mfdt", "2026-01-10"}};
}

Record kid_row(const std::string& sort_name, const std::string& name)
{
    return {{"kdad", "adm01"}, {"kdsp", "SP01"}, {"kdsn", sort_name}, {"kdnm1", name}};
}

// Two families with kids, one row without names whose family is marked all the same.
const RecordList upload_rows = {kid_row("Baker", "Bo"), kid_row("Adams", "Al"), kid_row("Cole", "")};

// The kids upload as the screen runs it, over the files of the Documents folder home.
void run_upload(const std::filesystem::path& home, FileSystem& files)
{
    RecordStore store(home, [] { return std::string("20260315-120000"); }, files);
    // Both files are loaded afresh on each run, so a retry checks its rows against whatever the
    // ended run had already saved.
    const RecordList members = store.load("MFadm01").records;
    RecordList kids = store.load("KDadm01").records;
    KidsOutcome outcome = check_kid_rows(upload_rows, members, kids, keys);
    save_kids_upload(std::move(outcome), std::move(kids),
        [&store](const char* kind, const RecordList& records) { store.save(std::string(kind) + "adm01", records); });
}

struct Files {
    RecordList members;
    RecordList kids;
    bool operator==(const Files&) const = default;
};

Files files_of(const std::filesystem::path& home)
{
    RecordStore store(home);
    return {store.load("MFadm01").records, store.load("KDadm01").records};
}

void start(const std::filesystem::path& home)
{
    RecordStore(home).save("MFadm01", {family("Adams"), family("Baker"), family("Cole"), family("Dunn")});
}

}

// The upload is killed before each file-system step of its saves in turn; running it again
// then ends with the files an uninterrupted run writes.
TEST(KidsUploadCrash, ARetryAfterAKillAtAnyStepEndsAsACleanRun)
{
    TempFolder clean;
    start(clean.path());
    FaultyFileSystem counting;
    run_upload(clean.path(), counting);
    const Files expected = files_of(clean.path());
    // Guards against comparing runs that did nothing: the row without a name adds no kid, so three
    // rows give two, and Adams must be marked.
    ASSERT_EQ(expected.kids.size(), 2u);
    ASSERT_EQ(expected.members.at(0).get("mfkd"), "Yes");
    const std::size_t steps = counting.calls.size();

    // The last round, with kill_before equal to steps, ends nothing, so its child finishes and the
    // retry follows a complete upload.
    for (std::size_t kill_before = 0; kill_before <= steps; ++kill_before) {
        TempFolder home;
        start(home.path());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyFileSystem killed;
            killed.before_call = [&killed, kill_before](const std::string&) {
                // The call about to run is already in calls: with kill_before 0 the first call
                // sees a size of 1 and never happens.
                if (killed.calls.size() > kill_before)
                    std::_Exit(9);
            };
            run_upload(home.path(), killed);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "before step " << kill_before;
        EXPECT_EQ(WEXITSTATUS(status), kill_before < steps ? 9 : 0) << "before step " << kill_before;

        run_upload(home.path(), system_file_system());
        EXPECT_EQ(files_of(home.path()), expected) << "killed before step " << kill_before << " of " << steps;
    }
}
