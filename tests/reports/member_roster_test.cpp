/*
 * Checks the member roster in two steps: first the rows and totals that member_roster_rows picks
 * from members and kids, then such rows printed through table_report_pdf and read back by
 * position. Rows are compared as text in which a filled cell appears as its column number and
 * value, so an empty cell is seen by its absence. The records are built by hand and the report
 * date is passed in, which keeps the expected text fixed.
 */
#include "reports/member_roster.h"

#include "pdf_reader.h"
#include "shown_rows.h"

#include <gtest/gtest.h>

namespace {

// The second adult gets a phone but no e-mail, so column 3 is missing from that adult's row.
Record member(const std::string& sponsor, const std::string& sort_name, const std::string& status,
    const std::string& grouping, bool second_adult)
{
    Record record{{"mfad", "adm"}, {"mfsp", sponsor}, {"mfsn", sort_name}, {"mfnm1", sort_name + " One"},
        {"mfph1", "817-555-0001"}, {"mfem1", "one@" + sort_name + ".org"}};
    if (second_adult) {
        record.set("mfnm2", sort_name + " Two");
        record.set("mfph2", "817-555-0002");
    }
    record.set("mfas", status);
    record.set("mfgc", grouping);
    return record;
}


// The AAA family shares its sort name with an FBC family. Matching on the sort name alone would
// let it, or its kid below, into the FBC roster.
const RecordList members = {
    member("FBC", "Adams", "Active", "Routine", true),
    member("AAA", "Adams", "Active", "Routine", false),
    member("FBC", "Baker", "Inactive", "High School", false),
};
// The second kid name is empty and the third is filled: a gap must be skipped, not taken for the
// end of the names.
const RecordList kids = {
    Record{{"kdad", "adm"}, {"kdsp", "FBC"}, {"kdsn", "Adams"}, {"kdnm1", "Kit"}, {"kdnm2", ""}, {"kdnm3", "Lu"}},
    Record{{"kdad", "adm"}, {"kdsp", "AAA"}, {"kdsn", "Adams"}, {"kdnm1", "Not ours"}},
};

TEST(MemberRosterRows, StatusKidsAndYouthByTheOptions)
{
    struct Case {
        const char* status;
        bool include_kids;
        std::vector<std::string> rows;
        int families;
        int individuals;
    };
    // Sort name and grouping stand only on the family's first row.
    const std::vector<std::string> adams = {"0=Adams 1=Adams One 2=817-555-0001 3=one@Adams.org 4=Active Adult 5=Routine",
        "1=Adams Two 2=817-555-0002 4=Active Adult"};
    const std::string baker = "0=Baker 1=Baker One 2=817-555-0001 3=one@Baker.org 4=Inactive Youth 5=High School";
    // An empty string is the blank row after each family, the last one included. Individuals count
    // persons, not rows: with kids, two Adams adults, two kids and Baker make 5.
    const Case cases[] = {
        {"All", false, {adams[0], adams[1], "", baker, ""}, 2, 3},
        {"All", true, {adams[0], adams[1], "1=Kit 4=Active Kid", "1=Lu 4=Active Kid", "", baker, ""}, 2, 5},
        {"Active", false, {adams[0], adams[1], ""}, 1, 2},
        {"Inactive", true, {baker, ""}, 1, 1},
        {"Gone", false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.include_kids ? " with kids" : ""));
        const MemberRoster roster = member_roster_rows(members, kids, "FBC", c.status, c.include_kids);
        EXPECT_EQ(shown_rows(roster.rows), c.rows);
        EXPECT_EQ(roster.families, c.families);
        EXPECT_EQ(roster.individuals, c.individuals);
    }
}

TEST(MemberRosterPdf, ColumnsShareTheirPlacesWithTheHeadingsAndRowTwentySevenOpensPageTwo)
{
    RecordList many;
    for (int i = 0; i < 10; ++i)
        many.push_back(member("FBC", "Fam" + std::to_string(i), "Active", "Routine", true));
    const MemberRoster roster = member_roster_rows(many, {}, "FBC", "All", false);
    // Ten families of two adults and a blank row each make 30, enough to run past page 1.
    ASSERT_EQ(roster.rows.size(), 30u);
    const TableReport report{"First Baptist Church", member_roster_title("All"), member_roster_columns(), "03-15-26"};
    const PdfReadBack pdf = read_pdf(table_report_pdf(report, roster.rows));
    ASSERT_EQ(pdf.pages.size(), 2u);
    const PdfPage& first = pdf.pages[0];
    struct Cell {
        double x;
        const char* heading;
        const char* cell;
    };
    const Cell cells[] = {{28.8, "Sort_Name", "Fam0"}, {118.8, "Member_Name", "Fam0"}, {260.8, "Member_Phone", "817-555-0001"},
        {368.8, "Member_eMail", "one@Fam0.org"}, {548.8, "Member_Status", "Active"}, {654.8, "Member_Grouping", "Routine"}};
    for (const Cell& c : cells) {
        EXPECT_EQ(first.word_at(c.x, 489.6), QString::fromUtf8(c.heading));
        EXPECT_EQ(first.word_at(c.x, 446.4), QString::fromUtf8(c.cell));
    }
    EXPECT_EQ(first.text_at(522), QStringLiteral("Roster of All Status Members"));
    // 26 rows a page: Fam8's second adult is row 26, the blank row after it opens page 2.
    EXPECT_EQ(first.word_at(118.8, 86.4), QStringLiteral("Fam8"));
    // Rows are 14.4 apart from 446.4 down, so row 26 stands at 446.4 - 25 * 14.4 = 86.4. On page 2
    // the blank row takes 446.4 and Fam9 comes at 432.0.
    EXPECT_EQ(pdf.pages[1].word_at(28.8, 432.0), QStringLiteral("Fam9"));
    EXPECT_EQ(pdf.pages[1].text_at(46.8), QStringLiteral("Generated on: 03-15-26 | Page: 2"));
}

}
