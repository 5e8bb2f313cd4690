/*
 * Checks the dinner group handout from its text wrapping up to the finished page. The wrapping
 * cases use a made-up width per byte, so they depend on no font. The row cases join hand-built
 * participant and family records through a FamilyIndex and compare the flattened rows. The page
 * cases render a HandoutPage to PDF, read it back with read_pdf and look words up by position, in
 * points counted up from the bottom edge, so a changed distance in the layout shows up as a line
 * that is not where it was expected.
 */
#include "reports/group_handouts.h"

#include "maintenance/season_defaults.h"
#include "reports/handout_wrap.h"
#include "pdf_reader.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// --- Wrapped paragraphs, with every byte 10 points wide and lines of 100 points. ----------

struct WrapCase {
    const char* text;
    std::vector<WrappedParagraph> expected;
};

class WrapParagraphs : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapParagraphs, FillsLinesGreedilyAndSplitsParagraphsAtEmptyLines)
{
    // At 10 points a byte a line holds 10 bytes: "aaa bbb" takes 70 points and adding " ccc" would
    // make 110, so "ccc" moves down. "aaaa bbbbb" takes exactly 100 and must stay whole, so the
    // limit itself still fits.
    const auto ten_per_byte = [](std::string_view text) { return 10.0 * double(text.size()); };
    EXPECT_EQ(wrap_paragraphs(GetParam().text, ten_per_byte, 100), GetParam().expected);
}

// Three line breaks give the same two paragraphs as two do; only the fourth leaves an empty
// paragraph between them. Empty text gives one paragraph without lines, not an empty list.
INSTANTIATE_TEST_SUITE_P(Texts, WrapParagraphs,
    ::testing::Values(WrapCase{"aaa bbb ccc", {{"aaa bbb", "ccc"}}},
        WrapCase{"aaaa bbbbb", {{"aaaa bbbbb"}}},                       // exactly the line width
        WrapCase{"aaa\nbbb", {{"aaa bbb"}}},                             // one line break joins
        WrapCase{"a \t  b\r\nc", {{"a b c"}}},                           // runs of blanks
        WrapCase{"aaa\n\nbbb", {{"aaa"}, {"bbb"}}},
        WrapCase{"aaa\n\n\nbbb", {{"aaa"}, {"bbb"}}},
        WrapCase{"aaa\n\n\n\nbbb", {{"aaa"}, {}, {"bbb"}}},             // an empty paragraph keeps its gap
        WrapCase{"ab abcdefghijklm c", {{"ab", "abcdefghijklm", "c"}}},  // a wide word stands alone
        WrapCase{"abcdefghijklm c", {{"", "abcdefghijklm", "c"}}},       // ... after an empty line
        WrapCase{"", {{}}}));

// --- Handout rows. --------------------------------------------------------------------------

Record participant(const std::string& sort_name, const std::string& group, const std::string& season = "2026")
{
    return Record{{"prad", "adm"}, {"prsp", "FBC"}, {"prse", season}, {"prsn", sort_name}, {"prgp", group}};
}

// The second adult gets neither e-mail nor phone and the third an e-mail but no phone, so rows
// with gaps turn up as soon as a family has more than one adult.
Record family(const std::string& sort_name, int adults, const std::string& grouping = "Routine")
{
    Record record{{"mfad", "adm"}, {"mfsp", "FBC"}, {"mfsn", sort_name}, {"mfnm1", sort_name + " One"},
        {"mfem1", "one@" + sort_name + ".org"}, {"mfph1", "817-555-0001"}, {"mfgc", grouping}};
    if (adults >= 2)
        record.set("mfnm2", sort_name + " Two");
    if (adults >= 3) {
        record.set("mfnm3", sort_name + " Three");
        record.set("mfem3", "three@" + sort_name + ".org");
    }
    return record;
}

// Empty fields stay visible as adjoining bars, as in "Bray Two||", so a value that slips into the
// wrong column changes the string.
std::vector<std::string> shown(const std::vector<HandoutRow>& rows)
{
    std::vector<std::string> lines;
    for (const HandoutRow& row : rows)
        lines.push_back(row.group + "|" + row.name + "|" + row.email + "|" + row.phone);
    return lines;
}

TEST(HandoutRows, EveryAdultOfTheSeasonInGroupTextOrderAndTheLargestGroupNumber)
{
    const RecordList members = {family("Cole", 3), family("Abel", 1, "High School"), family("Bray", 2)};
    const RecordList no_kids;
    const FamilyIndex families(members, no_kids);
    // Sorted as text the groups run "01", "10", "2", "x". Ghost has no family record and gives no
    // row. Cole's group 30 belongs to season 2025, so it gives neither a row nor the largest
    // number.
    const RecordList participants = {participant("Cole", "2"), participant("Abel", "10"), participant("Bray", "01"),
        participant("Ghost", "12"), participant("Cole", "30", "2025"), participant("Bray", "x")};
    const HandoutRows handout = handout_rows(participants, families, "FBC", "2026");
    const std::vector<std::string> expected = {
        "01|Bray One|one@Bray.org|817-555-0001",
        "01|Bray Two||",
        "10|Abel One|one@Abel.org|817-555-0001",  // a youth family's adult keeps the e-mail
        "2|Cole One|one@Cole.org|817-555-0001",
        "2|Cole Two||",
        "2|Cole Three|three@Cole.org|",
        "x|Bray One|one@Bray.org|817-555-0001",
        "x|Bray Two||",
    };
    EXPECT_EQ(shown(handout.rows), expected);
    EXPECT_EQ(handout.group_count, 12);  // the family-less participant still counts
    // Group 1 is empty although "01" has rows: the lookup does not take the stored text "01" for
    // the number 1.
    EXPECT_TRUE(group_members(handout.rows, 1).empty());
    EXPECT_EQ(group_members(handout.rows, 2).size(), 3u);
}

// --- The handout page read back. --------------------------------------------------------------

const QString rule(74, QLatin1Char('='));

// Bea lacks an e-mail and Dvořák a phone, so the page tests can see that a blank cell does not
// pull the next column to the left. The accented name also checks that UTF-8 text survives the
// trip through the PDF.
HandoutPage sample_page()
{
    return HandoutPage{"First Baptist Church", "Spring 2026", 3, DEFAULT_GUIDING_PRINCIPLES,
        DEFAULT_HANDOUT_INSTRUCTIONS,
        {{"Al Adams", "al@adams.org", "817-555-0001", "3"}, {"Bea Adams", "", "817-555-0002", "3"},
            {"Dvořák Antonín", "ad@x.cz", "", "3"}}};
}

// The line must hold at least one word, since front and back of an empty vector are undefined.
double centre_of(const std::vector<PdfWord>& line) { return (line.front().x + line.back().right) / 2.0; }

TEST(HandoutPdf, TitlesTextsAndTableStandWhereTheLayoutPutsThem)
{
    const PdfReadBack pdf = read_pdf(handout_pdf(sample_page()));
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 1u);
    const PdfPage& page = pdf.pages[0];
    EXPECT_DOUBLE_EQ(page.width, 612);
    EXPECT_DOUBLE_EQ(page.height, 792);
    struct Centred {
        double baseline;
        const char* text;
        double size;
    };
    for (const Centred& title : {Centred{720, "First Baptist Church", 16}, Centred{696, "Spring 2026", 14},
             Centred{672, "Group Number: 3", 14}}) {
        SCOPED_TRACE(title.text);
        EXPECT_EQ(page.text_at(title.baseline), QString::fromUtf8(title.text));
        // 306 is half of the 612 point page width, so the titles are centred on the page itself.
        EXPECT_NEAR(centre_of(page.line_at(title.baseline)), 306, 0.1);
        EXPECT_NEAR(page.line_at(title.baseline).front().size, title.size, 0.05);
    }
    // Each paragraph's lines 15 points apart, 8 more after each paragraph; the table's
    // heads 22.4 under the rule, its rows 18 and then 16 apart; the rule 8 under the last row.
    struct Line {
        double baseline;
        const char* text;  // empty: the rule
        double size;
    };
    // A sample of the lines, not all of them: 376.6, between 391.6 and 361.6, is left out. From
    // 553.4 to the rule at 530.4 is a line step of 15 plus the paragraph gap of 8, and from the
    // last row at 458 to the rule at 434 is a row step of 16 plus 8. Changing one distance in the
    // layout moves everything below it.
    const Line lines[] = {
        {648, "", 12},
        {626.4, "Guiding Principles:", 14},
        {606.4, "1. Dinner Groups provide a setting for making new friends, having fun, and getting to know each", 12},
        {591.4, "other better.", 12},
        {568.4, "2. Requests to change groups shall not be considered. Dinner Groups remain as randomly", 12},
        {553.4, "selected for a season.", 12},
        {530.4, "", 12},
        {508, "Names eMails Phones", 14},
        {490, "Al Adams al@adams.org 817-555-0001", 12},
        {474, "Bea Adams 817-555-0002", 12},
        {458, "Dvořák Antonín ad@x.cz", 12},
        {434, "", 12},
        {411.6, "Instructions:", 14},
        {391.6, "1. Dinner Groups participants take turns hosting a meal, typically one per month. These gatherings", 12},
        {361.6, "are responsible for hosting one meal.", 12},
        {338.6, "2. The first activity in a Dinner Group season is to agree among the participant families which one", 12},
        {187.6, "providing a part of the meal that all share, such as appetizers, wine, dessert, etc.", 12},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(std::to_string(line.baseline));
        const QString wanted = *line.text ? QString::fromUtf8(line.text) : rule;
        EXPECT_EQ(page.text_at(line.baseline), wanted);
        // Ends the test here if the line is missing, because the next two checks call front() on
        // it.
        ASSERT_FALSE(page.line_at(line.baseline).empty());
        // 43.2 is the left margin; the same again on the right leaves 612 - 86.4 = 525.6 points
        // for a line.
        EXPECT_NEAR(page.line_at(line.baseline).front().x, 43.2, 0.05);
        EXPECT_NEAR(page.line_at(line.baseline).front().size, line.size, 0.05);
    }
    // 172.6 is one line step of 15 under the last line at 187.6.
    EXPECT_TRUE(page.line_at(172.6).empty());  // nothing after the last paragraph
}

TEST(HandoutPdf, EveryAdultOfTheGroupStandsInTheThreeColumns)
{
    const PdfReadBack pdf = read_pdf(handout_pdf(sample_page()));
    ASSERT_TRUE(pdf.loaded);
    const PdfPage& page = pdf.pages[0];
    for (const auto& [x, heading] : {std::pair{43.2, "Names"}, {223.2, "eMails"}, {483.2, "Phones"}})
        EXPECT_EQ(page.word_at(x, 508), QString::fromLatin1(heading));
    double baseline = 490;
    // sample_page() returns a temporary; binding its members to the loop keeps the whole page
    // alive until the loop ends.
    for (const HandoutRow& row : sample_page().members) {
        SCOPED_TRACE(row.name);
        // word_at gives a single word, so only the first word of the name is compared. An empty
        // e-mail or phone has to read back as no word at that place.
        EXPECT_EQ(page.word_at(43.2, baseline), QString::fromStdString(row.name).section(QLatin1Char(' '), 0, 0));
        EXPECT_EQ(page.word_at(223.2, baseline), QString::fromStdString(row.email));
        EXPECT_EQ(page.word_at(483.2, baseline), QString::fromStdString(row.phone));
        baseline -= 16;
    }
}

// Greedy in the report font's own widths: each line fits the 525.6 points, and the next
// line's first word would not have fitted after it.
TEST(HandoutPdf, WrapPointsOfALongTextAreGreedyInTheReportFontsWidths)
{
    HandoutPage page = sample_page();
    // Two copies with an empty line between them give more line ends to test and one more
    // paragraph gap to step over.
    page.instructions = std::string(DEFAULT_HANDOUT_INSTRUCTIONS) + "\n\n" + DEFAULT_HANDOUT_INSTRUCTIONS;
    const PdfReadBack pdf = read_pdf(handout_pdf(page));
    ASSERT_TRUE(pdf.loaded);
    // A separate canvas supplies the widths. It has to be set to the font and size of the
    // handout's text, or the comparisons below would measure something else.
    PdfCanvas measure;
    measure.new_page(PageTurn::Portrait);
    measure.set_font(ReportFont::Helvetica, 12);
    const auto width_of = [&measure](const QString& text) { return measure.text_width(text.toStdString()); };
    int wraps = 0;
    // Walks down from the first line of the instructions. The bound of 15 keeps y - 15, where the
    // next line is looked up, above the bottom edge.
    for (double y = 391.6; y > 15; y -= 15) {
        const QString line = pdf.pages[0].text_at(y);
        const QString next = pdf.pages[0].text_at(y - 15);
        if (line.isEmpty())
            break;
        SCOPED_TRACE(line.toStdString());
        EXPECT_LE(width_of(line), handout_layout::line_width);
        if (next.isEmpty()) {
            // Nothing stands 15 below a paragraph's last line, so 8 is taken off here and the
            // loop's own 15 completes the step: 361.6 goes to 338.6.
            y -= 8;  // the paragraph gap
            continue;
        }
        EXPECT_GT(width_of(line + QLatin1Char(' ') + next.section(QLatin1Char(' '), 0, 0)), handout_layout::line_width);
        ++wraps;
    }
    // Without a minimum the loop could leave at its first line and the test would pass with
    // nothing compared.
    EXPECT_GE(wraps, 15);
}

TEST(HandoutPdf, AWordWiderThanTheLineStandsAloneAfterAnEmptyLineAndAnEmptyGroupHasNoRows)
{
    HandoutPage page = sample_page();
    const std::string wide(48, 'W');  // 544 points, still on the page
    page.principles = wide + " follows.";
    page.members.clear();
    const PdfReadBack pdf = read_pdf(handout_pdf(page));
    ASSERT_TRUE(pdf.loaded);
    const PdfPage& shown = pdf.pages[0];
    // The wide word opens the paragraph, so an empty line is left at 606.4, where the text would
    // have started, and the word follows 15 lower.
    EXPECT_TRUE(shown.line_at(606.4).empty());
    EXPECT_EQ(shown.text_at(591.4), QString::fromStdString(wide));
    EXPECT_EQ(shown.text_at(576.4), QStringLiteral("follows."));
    EXPECT_EQ(shown.text_at(553.4), rule);
    EXPECT_EQ(shown.text_at(531), QStringLiteral("Names eMails Phones"));
    // With no rows the rule comes 26 under the headings: 18 down to the place of a first row, then
    // the gap of 8.
    EXPECT_EQ(shown.text_at(505), rule);
}

}
