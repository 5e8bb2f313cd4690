/*
 * Runs write_report_file against real temporary folders and checks what is left on disk after a
 * rewrite, a failed write and a cleanup of stale temporary files. The tests compare file contents
 * and, in most cases, the folder's whole sorted listing, so a forgotten temporary file fails them
 * as surely as a wrong report does.
 */
#include "reports/report_file.h"

#include "app/record_store.h"
#include "../app/save_in_progress.h"
#include "../app/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string content_of(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names starting with a dot are listed too, which is how leftover temporary files show up. The
// iterator gives no fixed order, hence the sort.
std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReportFile, ASecondRunReplacesTheFileAndLeavesNothingBeside)
{
    TempFolder folder;
    const fs::path file = folder.path() / "Participant_Group_Roster.pdf";
    write_report_file(file, "first");
    write_report_file(file, "second run");
    EXPECT_EQ(content_of(file), "second run");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"Participant_Group_Roster.pdf"});
}

TEST(ReportFile, AFailedWriteLeavesTheEarlierFileWholeAndNoTemporaryFile)
{
    TempFolder folder;
    // A report file that cannot be replaced: its name is taken by a folder.
    const fs::path blocked = folder.path() / "Participant_Name_Roster.pdf";
    fs::create_directory(blocked);
    // The file inside shows afterwards that the blocking folder was not emptied or swapped for the
    // report.
    std::ofstream(blocked / "kept") << "earlier";
    try {
        write_report_file(blocked, "new");
        FAIL() << "a report written over a folder";
    } catch (const StoreFailure& failure) {
        // The message carries the file name without its folder, so the random temporary path does
        // not enter the comparison.
        EXPECT_EQ(std::string(failure.what()), "Participant_Name_Roster.pdf: cannot replace the file: Is a directory");
    }
    EXPECT_EQ(content_of(blocked / "kept"), "earlier");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"Participant_Name_Roster.pdf"});
}

TEST(ReportFile, AReportFolderThatCannotBeWrittenKeepsItsEarlierFile)
{
    // Permission bits do not hold back root, so the write below would succeed and the test would
    // fail for no fault of the code.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    TempFolder folder;
    const fs::path file = folder.path() / "Member_Roster.pdf";
    std::ofstream(file) << "earlier";
    // Without the write bit no entry can be created or renamed in the folder, though the earlier
    // file stays readable.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(write_report_file(file, "new"), StoreFailure);
    // Given back so that the folder's contents can be deleted again. EXPECT_THROW does not end the
    // test on failure, so this line is reached either way.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(content_of(file), "earlier");
}

// A report write that was killed leaves its temporary file; the next report written into
// the folder removes it, whichever report it was, and leaves what is no such file alone.
TEST(ReportFile, AWriteRemovesTheStaleTemporaryFilesOfEveryReport)
{
    TempFolder folder;
    const std::vector<std::string> stale = {".Member_Roster.pdf.a1B2c3.tmp",
        ".Participant_Handouts_Group_12.pdf.ZZZZZZ.tmp", ".Participant_Group_Roster.pdf.000000.tmp"};
    // Near misses, each off in one respect: five characters instead of six before .tmp, something
    // after .tmp, a name that is no report's, no leading dot, and a finished report.
    const std::vector<std::string> kept = {".Member_Roster.pdf.a1B2c.tmp", ".Member_Roster.pdf.a1B2c3.tmp.x",
        ".notes.txt.a1B2c3.tmp", "Member_Roster.pdf.a1B2c3.tmp", "Participant_Name_Tag.pdf"};
    for (const std::string& name : stale)
        std::ofstream(folder.path() / name) << "left by a killed write";
    for (const std::string& name : kept)
        std::ofstream(folder.path() / name) << "kept";
    // This name fits the stale pattern in full, so what saves it is the SaveInProgress object,
    // which must be alive while the other report is written.
    const std::string running = ".Participant_Name_Roster.pdf.Owned1.tmp";
    std::ofstream(folder.path() / running) << "being written";
    {
        const SaveInProgress in_progress(folder.path() / running);
        write_report_file(folder.path() / "Member_Roster.pdf", "roster");
    }
    std::vector<std::string> expected = kept;
    expected.push_back("Member_Roster.pdf");
    expected.push_back(running);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(folder.path()), expected);
    EXPECT_EQ(content_of(folder.path() / "Member_Roster.pdf"), "roster");
}

}
