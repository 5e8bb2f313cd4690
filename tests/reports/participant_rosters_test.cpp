/*
 * Checks the two participant rosters, one ordered by group and one by sort name, which are built
 * from the same kind of participants, FamilyIndex and season but differ in order, blank rows and
 * the way the group is shown. The row tests compare each row as text that holds its filled cells
 * as column number and value, together with the count of persons. The PDF test sends both rosters
 * through table_report_pdf and reads columns, padding, page break and footers back by position.
 * The composition in RosterSeason decides whether kid rows appear.
 */
#include "reports/participant_rosters.h"

#include "pdf_reader.h"
#include "shown_rows.h"

#include <gtest/gtest.h>

namespace {

Record participant(const std::string& sort_name, const std::string& group, const std::string& season = "2026")
{
    // The third of the four numbered fields is empty, so column 6 is missing from the expected
    // rows while 4, 5 and 7 are filled.
    return Record{{"prad", "adm"}, {"prsp", "FBC"}, {"prse", season}, {"prsn", sort_name}, {"prgp", group},
        {"prp1", "4"}, {"prp2", "7"}, {"prp3", ""}, {"prp4", "12"}};
}

// The third adult has only a name, so that row shows nothing but column 0.
Record family(const std::string& sort_name, const std::string& grouping = "Routine", int adults = 1,
    const std::string& status = "Active")
{
    Record record{{"mfad", "adm"}, {"mfsp", "FBC"}, {"mfsn", sort_name}, {"mfnm1", sort_name + " One"},
        {"mfph1", "817-555-0001"}, {"mfem1", "one@" + sort_name + ".org"}};
    if (adults >= 2) {
        record.set("mfnm2", sort_name + " Two");
        record.set("mfem2", "two@" + sort_name + ".org");
        record.set("mfph2", "817-555-0002");
    }
    if (adults >= 3)
        record.set("mfnm3", sort_name + " Three");
    record.set("mfas", status);
    record.set("mfgc", grouping);
    return record;
}

// Each name takes the next numbered field, and an empty name still uses up its number: {"Kim", "",
// "Lee"} fills 1 and 3 and leaves 2 empty.
Record kids(const std::string& sort_name, std::initializer_list<const char*> names)
{
    Record record{{"kdad", "adm"}, {"kdsp", "FBC"}, {"kdsn", sort_name}};
    int place = 1;
    for (const char* name : names)
        record.set("kdnm" + std::to_string(place++), name);
    return record;
}


// The two seasons differ only in composition, so a difference between their rows comes from the
// kids.
const RosterSeason with_kids{"FBC", "2026", "Adults & Kids"};
const RosterSeason adults_only{"FBC", "2026", "Adults Only"};

TEST(GroupRosterRows, GroupsInNumberOrderWithOneBlankRowBetweenAndKidsCarryingTheGroup)
{
    const RecordList members = {family("Cole", "Routine", 2), family("Abel"), family("Moss", "Middle School"),
        family("Bray", "Leadership", 1, "Inactive")};
    const RecordList kid_records = {kids("Bray", {"Kim", "Lee"})};
    // Groups 1, 2 and 10 must come in number order; as text, 10 would come before 2. Nobody has no
    // group and Abel's group 1 is of another season, so neither adds a row.
    const RecordList participants = {participant("Cole", "10"), participant("Abel", "2"), participant("Moss", "1"),
        participant("Bray", "2"), participant("Nobody", ""), participant("Abel", "1", "2025")};
    const FamilyIndex families(members, kid_records);
    const RosterRows roster = group_roster_rows(participants, families, with_kids);
    // The group is padded to four places and stands on a family's first row and on its kids' rows,
    // but not on the second adult's. A kid takes the family's status, here Inactive. The Middle
    // School family shows its grouping in column 1 in place of the e-mail.
    const std::vector<std::string> expected = {
        "0=Moss One 1=Middle School 2=817-555-0001 3=Moss 4=4 5=7 7=12 8=   1",
        "",
        "0=Abel One 1=one@Abel.org 2=817-555-0001 3=Abel 4=4 5=7 7=12 8=   2",
        "0=Bray One 1=one@Bray.org 2=817-555-0001 3=Bray 4=4 5=7 7=12 8=   2",
        "0=Kim 1=Inactive Kid 8=   2",
        "0=Lee 1=Inactive Kid 8=   2",
        "",
        "0=Cole One 1=one@Cole.org 2=817-555-0001 3=Cole 4=4 5=7 7=12 8=  10",
        "0=Cole Two 1=two@Cole.org 2=817-555-0002",
    };
    EXPECT_EQ(shown_rows(roster.rows), expected);
    // Moss, Abel, Bray, two kids and two Coles make 7; blank rows are not counted.
    EXPECT_EQ(roster.individuals, 7);
}

TEST(GroupRosterRows, SeasonsWithoutKidsAndParticipantsWithoutFamilies)
{
    const RecordList members = {family("Abel", "Routine", 3), family("Bray")};
    const RecordList kid_records = {kids("Abel", {"Kim"})};
    const FamilyIndex families(members, kid_records);
    struct Case {
        const char* what;
        RecordList participants;
        RosterSeason season;
        std::vector<std::string> rows;
        int individuals;
    };
    // Blank rows follow the change of group, not the rows printed: with Ghost alone in group 2
    // between Abel and Bray the group changes twice, so two blank rows stand together. Ahead of
    // the first printed row no blank is added. Group "x" sorts as 0, before 1, but is still
    // printed as "   x".
    const Case cases[] = {
        {"adults only: no kid rows", {participant("Abel", "1")}, adults_only,
            {"0=Abel One 1=one@Abel.org 2=817-555-0001 3=Abel 4=4 5=7 7=12 8=   1", "0=Abel Two 1=two@Abel.org 2=817-555-0002",
                "0=Abel Three"},
            3},
        {"a familyless first group opens no blank row", {participant("Ghost", "1"), participant("Bray", "2")}, with_kids,
            {"0=Bray One 1=one@Bray.org 2=817-555-0001 3=Bray 4=4 5=7 7=12 8=   2"}, 1},
        {"a familyless group between two still separates", {participant("Abel", "1"), participant("Ghost", "2"),
            participant("Bray", "3")}, adults_only,
            {"0=Abel One 1=one@Abel.org 2=817-555-0001 3=Abel 4=4 5=7 7=12 8=   1", "0=Abel Two 1=two@Abel.org 2=817-555-0002",
                "0=Abel Three", "", "", "0=Bray One 1=one@Bray.org 2=817-555-0001 3=Bray 4=4 5=7 7=12 8=   3"},
            4},
        {"nobody grouped", {participant("Abel", ""), participant("Bray", "")}, with_kids, {}, 0},
        {"a group that is no number counts as 0", {participant("Bray", "1"), participant("Abel", "x")}, adults_only,
            {"0=Abel One 1=one@Abel.org 2=817-555-0001 3=Abel 4=4 5=7 7=12 8=   x", "0=Abel Two 1=two@Abel.org 2=817-555-0002",
                "0=Abel Three", "", "0=Bray One 1=one@Bray.org 2=817-555-0001 3=Bray 4=4 5=7 7=12 8=   1"},
            4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RosterRows roster = group_roster_rows(c.participants, families, c.season);
        EXPECT_EQ(shown_rows(roster.rows), c.rows);
        EXPECT_EQ(roster.individuals, c.individuals);
    }
}

TEST(NameRosterRows, EveryParticipantBySortNameWithABlankRowAfterEachFamily)
{
    const RecordList members = {family("abel"), family("Bray", "Routine", 2), family("Al-Moss", "Gap Youth")};
    // The empty name between Kim and Lee must not end the list of kids.
    const RecordList kid_records = {kids("Bray", {"Kim", "", "Lee", "Max"})};
    // Bray has no group and stays on this roster, while the group roster leaves such participants
    // off. Ghost has no family record and adds neither a person nor a blank row.
    const RecordList participants = {participant("abel", "3"), participant("Bray", ""), participant("Ghost", "1"),
        participant("Al-Moss", "2")};
    const FamilyIndex families(members, kid_records);
    const RosterRows roster = name_roster_rows(participants, families, with_kids);
    // Capitals sort before small letters, a hyphen before any letter; the kid rows leave the
    // group empty and the group is shown as stored.
    const std::vector<std::string> expected = {
        "0=Al-Moss One 1=Gap Youth 2=817-555-0001 3=Al-Moss 4=4 5=7 7=12 8=2",
        "",
        "0=Bray One 1=one@Bray.org 2=817-555-0001 3=Bray 4=4 5=7 7=12",
        "0=Bray Two 1=two@Bray.org 2=817-555-0002",
        "0=Kim 1=Active Kid",
        "0=Lee 1=Active Kid",
        "0=Max 1=Active Kid",
        "",
        "0=abel One 1=one@abel.org 2=817-555-0001 3=abel 4=4 5=7 7=12 8=3",
        "",
    };
    EXPECT_EQ(shown_rows(roster.rows), expected);
    // Four adults and three kids make 7; the adults-only season drops the kids and leaves 4.
    EXPECT_EQ(roster.individuals, 7);
    EXPECT_EQ(name_roster_rows(participants, families, adults_only).individuals, 4);
}

// The rosters as printed: the columns at their places on every page, the break after 26 rows.
TEST(RosterPdf, ColumnsTitlesFootersAndThePageBreakStandWhereTheRostersPutThem)
{
    RecordList members;
    RecordList participants;
    // Three families go to a group: in whole numbers 1 + i / 3 gives 1 for i = 0 to 2 and 4 for i
    // = 9 to 11.
    for (int i = 0; i < 12; ++i) {
        // Letters keep the families in sort order; with numbers, "Fam10" would come before "Fam2".
        const std::string name = "Fam" + std::string(1, static_cast<char>('A' + i));
        members.push_back(family(name, "Routine", 2));
        participants.push_back(participant(name, std::to_string(1 + i / 3)));
    }
    // The kid belongs to the first family, after its two adults, so the kid row is the third row
    // of both rosters.
    const RecordList kid_records = {kids("FamA", {"Kid Ann"})};
    const FamilyIndex families(members, kid_records);
    struct Case {
        const char* what;
        bool by_group;
        double group_cell_x;
        double group_heading_x;
    };
    // The group column stands one point further right on the name roster. In both, its heading
    // starts 15 points to the left of the cell.
    for (const Case c : {Case{"group roster", true, 693.8, 678.8}, Case{"name roster", false, 694.8, 679.8}}) {
        SCOPED_TRACE(c.what);
        const RosterRows roster = c.by_group ? group_roster_rows(participants, families, with_kids)
                                             : name_roster_rows(participants, families, with_kids);
        const TableReport report{"First Baptist Church", roster_title(c.by_group ? "Group" : "Name", "2026"),
            c.by_group ? group_roster_columns() : name_roster_columns(), "2026-03-15"};
        const PdfReadBack pdf = read_pdf(table_report_pdf(report, roster.rows));
        ASSERT_TRUE(pdf.loaded);
        // 25 persons and the blank rows: three between four groups, or one after each of twelve families.
        ASSERT_EQ(roster.rows.size(), c.by_group ? 28u : 37u);
        // Either roster, with 28 or 37 rows, is too long for one page of 26 and fits on two.
        ASSERT_EQ(pdf.pages.size(), 2u);
        const PdfPage& first = pdf.pages[0];
        const PdfPage& second = pdf.pages[1];
        struct Cell {
            const PdfPage& page;
            double x;
            double baseline;
            QString text;
        };
        // Rows are 14.4 apart from 446.4 down, so row 3 stands at 417.6. word_at returns one word:
        // "FamA" is the start of "FamA One" and "Active" the start of "Active Kid".
        const Cell cells[] = {
            {first, 28.8, 489.6, QStringLiteral("Member_Name")},
            {first, 138.8, 489.6, QStringLiteral("Member_eMail")},
            {first, 308.8, 489.6, QStringLiteral("Member_Phone")},
            {first, 408.8, 489.6, QStringLiteral("Sort_Name")},
            {first, 478.8, 489.6, QStringLiteral("Prior")},
            {first, 628.8, 489.6, QStringLiteral("Prior")},
            {first, c.group_heading_x, 489.6, QStringLiteral("Season_Group")},
            {first, 28.8, 446.4, QStringLiteral("FamA")},
            {first, 138.8, 446.4, QStringLiteral("one@FamA.org")},
            {first, 318.8, 446.4, QStringLiteral("817-555-0001")},
            {first, 408.8, 446.4, QStringLiteral("FamA")},
            {first, 493.8, 446.4, QStringLiteral("4")},
            {first, 543.8, 446.4, QStringLiteral("7")},
            {first, 643.8, 446.4, QStringLiteral("12")},
            {first, 28.8, 417.6, QStringLiteral("Kid")},          // the family's kid, third row
            {first, 138.8, 417.6, QStringLiteral("Active")},
            {second, 28.8, 489.6, QStringLiteral("Member_Name")}, // the heading block again
            {second, c.group_heading_x, 489.6, QStringLiteral("Season_Group")},
        };
        for (const Cell& cell : cells)
            EXPECT_EQ(cell.page.word_at(cell.x, cell.baseline), cell.text) << cell.x << " " << cell.baseline;
        // The group cell: padded with blanks on the group roster, as stored on the name roster.
        const auto first_row = first.line_at(446.4);
        // The padding does not read back as text, so the word is "1" on both rosters and only its
        // position tells a padded group from a plain one.
        EXPECT_EQ(first_row.back().text, QStringLiteral("1"));
        if (c.by_group) {
            // Three blanks of Helvetica 11 (3.058 points each) before the digit, on the kid row too.
            EXPECT_NEAR(first_row.back().x, c.group_cell_x + 3 * 3.058, 0.1);
            // The digit is looked up at the x found on the first row, so the kid's group has to
            // line up with the adult's.
            EXPECT_EQ(first.word_at(first_row.back().x, 417.6), QStringLiteral("1"));
        } else {
            EXPECT_NEAR(first_row.back().x, c.group_cell_x, 0.1);
            EXPECT_EQ(first.text_at(417.6), QStringLiteral("Kid Ann Active Kid"));  // no group on a kid row
        }
        // Row 27 opens page 2 at the first body line.
        const TableRow& row27 = roster.rows[26];
        // Row 27 holds a person in both rosters, not a blank row: the first adult of FamL by
        // group, the second adult of FamI by name. A blank row there would leave nothing to
        // recognise on page 2.
        const QString expected27 = QString::fromStdString(row27[0]).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(second.word_at(28.8, 446.4), expected27);
        // roster_title puts a blank before the text, which does not come back from the page.
        EXPECT_EQ(first.text_at(522),
            c.by_group ? QStringLiteral("Participant Group Roster for the 2026 Season")
                       : QStringLiteral("Participant Name Roster for the 2026 Season"));
        // The index starts at 0 and the printed page number at 1.
        for (std::size_t page = 0; page < pdf.pages.size(); ++page)
            EXPECT_EQ(pdf.pages[page].text_at(46.8), QStringLiteral("Generated on: 2026-03-15 | Page: %1").arg(page + 1));
    }
}

TEST(RosterText, PaddedGroupsAndTheTitle)
{
    // Short groups are filled with blanks on the left up to four characters, so right-hand digits
    // line up. An empty group becomes four blanks, and one of four or more characters stays as it
    // is, neither padded nor cut.
    EXPECT_EQ(padded_group(""), "    ");
    EXPECT_EQ(padded_group("7"), "   7");
    EXPECT_EQ(padded_group("1234"), "1234");
    EXPECT_EQ(padded_group("12345"), "12345");
    EXPECT_EQ(roster_title("Group", "2026"), " Participant Group Roster for the 2026 Season");
}

}
