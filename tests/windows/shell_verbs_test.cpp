#include "platform/shell_verbs.h"

#include "tests/app/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// A file of a kind no program is set up to print is refused with a message naming it.
TEST(PrintWithShellVerb, AFileNoProgramPrintsIsReportedByName)
{
    TempFolder folder;
    const auto file = folder.path() / "Member_Roster.velmora-unknown-kind";
    write_file(file, "not a report");
    EXPECT_THAT([&] { print_with_shell_verb(file); },
        ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("Member_Roster.velmora-unknown-kind")));
}
