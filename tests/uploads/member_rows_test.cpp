#include "uploads/member_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UploadKeys keys{"adm01", "SP01", "2026-03-15"};

// A row as the CSV reader gives it: the file's own column order, another column, no third person.
Record row(const std::string& sort_name, const std::string& phone, const std::string& email,
    const std::string& status = "Active")
{
    return Record{{"mfgc", "Routine"}, {"note", "x"}, {"mfsn", sort_name}, {"mfad", "adm01"}, {"mfsp", "SP01"},
        {"mfnm1", "Ann " + sort_name}, {"mfph1", phone}, {"mfem1", email}, {"mfnm2", ""}, {"mfph2", ""},
        {"mfem2", ""}, {"mfas", status}};
}

std::vector<std::string> texts(const UploadOutcome& outcome)
{
    std::vector<std::string> out;
    for (const UploadNotice& notice : outcome.notices)
        out.push_back((notice.box == UploadNotice::Box::EntryError ? "entry: " : "process: ") + notice.text.toStdString());
    return out;
}

}

// Rows are taken in sort-name order: an invalid row still makes the next row of its sort name
// a duplicate, and a sort name on file counts as existing before any other check of its row.
TEST(AdultRows, TakesRowsInSortedOrderWithEachRowsMessagesInPlace)
{
    const RecordList members = {{{"mfad", "adm01"}, {"mfsp", "SP02"}, {"mfsn", "Adams"}}};
    RecordList rows = {row("Dunn", "", ""), row("Cole", "(817) 555-1212", ""), row("Baker", "8175551212", "b@x.org"),
        row("Cole", "817-555-1212", ""), row("Adams", "", "not an address")};

    const UploadOutcome outcome = check_adult_rows(std::move(rows), members, keys);

    EXPECT_EQ(outcome.counts, (UploadCounts{2, 1, 2}));
    EXPECT_EQ(texts(outcome), (std::vector<std::string>{"entry: Phone number may contain only digits and dashes!",
                                  "process: Invalid phone 1(817) 555-1212", "process: Duplicate upload Adult Cole"}));
    ASSERT_EQ(outcome.added.size(), 2u);
    EXPECT_EQ(outcome.added[0],
        (Record{{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", "Baker"}, {"mfnm1", "Ann Baker"}, {"mfph1", "817-555-1212"},
            {"mfem1", "b@x.org"}, {"mfnm2", ""}, {"mfph2", ""}, {"mfem2", ""}, {"mfnm3", ""}, {"mfph3", ""},
            {"mfem3", ""}, {"mfas", "Active"}, {"mfgc", "Routine"}, {"mfkd", "No"}, {"mfdt", "2026-03-15"}}));
    EXPECT_EQ(outcome.added[1].get("mfsn"), "Dunn");
}

TEST(AdultRows, AStopKeepsTheRowsAcceptedBeforeIt)
{
    RecordList rows = {row("Carr", "", ""), row("Bell", "", "", ""), row("Able", "", "")};

    const UploadOutcome outcome = check_adult_rows(std::move(rows), {}, keys);

    EXPECT_EQ(outcome.counts, (UploadCounts{1, 0, 0}));
    EXPECT_EQ(texts(outcome), (std::vector<std::string>{"process: Missing Member Status!"}));
    ASSERT_EQ(outcome.added.size(), 1u);
    EXPECT_EQ(outcome.added[0].get("mfsn"), "Able");
}

TEST(UploadType, AFileOfTheOtherTypeIsNamed)
{
    using Header = std::vector<std::string>;
    const Header adults = {"mfad", "mfsp", "mfsn", "mfnm1", "2001"};
    const Header kids = {"kdad", "kdsp", "kdsn", "kdnm1"};
    EXPECT_EQ(other_upload_type(adults, true), "This file has the columns of an Adults upload; choose Upload Type Adults.");
    EXPECT_EQ(other_upload_type(kids, false), "This file has the columns of a Kids upload; choose Upload Type Kids.");
    EXPECT_EQ(other_upload_type(adults, false), std::nullopt);
    EXPECT_EQ(other_upload_type(kids, true), std::nullopt);
    // A file holding a column of each is read as chosen, and so is one with neither.
    EXPECT_EQ(other_upload_type({"kdsn", "mfsn"}, true), std::nullopt);
    EXPECT_EQ(other_upload_type({"name", "2001"}, true), std::nullopt);
}

// A retry after an upload that saved its kids but not its member file: the rows count as
// existing, and the member file is to be mended. A clean second run mends nothing.
TEST(KidRows, KidsOnFileWithTheirFamilyUnmarkedMendTheMemberFile)
{
    const RecordList members = {{{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", "Adams"}, {"mfkd", "No"}},
        {{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", "Baker"}, {"mfkd", "Yes"}}};
    const RecordList kids = {{{"kdad", "adm01"}, {"kdsp", "SP01"}, {"kdsn", "Adams"}, {"kdnm1", "Al"}},
        {{"kdad", "adm01"}, {"kdsp", "SP01"}, {"kdsn", "Baker"}, {"kdnm1", "Bo"}}};
    const auto kid_row = [](const std::string& sort_name) {
        return Record{{"kdad", "adm01"}, {"kdsp", "SP01"}, {"kdsn", sort_name}, {"kdnm1", "Kid"}};
    };

    const KidsOutcome retry = check_kid_rows({kid_row("Baker"), kid_row("Adams")}, members, kids, keys);
    EXPECT_EQ(retry.counts, (UploadCounts{0, 2, 0}));
    EXPECT_TRUE(retry.members_to_mend);
    EXPECT_EQ(retry.members.at(0).get("mfkd"), "Yes");

    const KidsOutcome again = check_kid_rows({kid_row("Baker")}, members, kids, keys);
    EXPECT_FALSE(again.members_to_mend);
}
