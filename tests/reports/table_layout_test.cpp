/*
 * Draws table reports with table_report_pdf, reads the PDF back through read_pdf and compares
 * words, baselines, sizes and fonts with fixed expected values. The report tests share
 * three_columns and report_of, and numbered_rows supplies rows whose text tells their own number,
 * so a row on the wrong page shows at once. Places are in points with y counted from the bottom of
 * a 792 by 612 landscape page. The last two tests use PdfCanvas directly, for text widths and for
 * its failure when the fonts cannot be found.
 */
#include "reports/table_layout.h"

#include "pdf_reader.h"

#include <gtest/gtest.h>

namespace {

// The second list places the headings right of the margin at 28.8, the third shifts only the body
// cells further. Phone is thus headed at 28.8 + 200 = 228.8 while its cells start at 238.8; Group
// has 428.8 and 443.8.
const TableColumns three_columns{{"Name", "Phone", "Group"}, {0, 200, 400}, {0, 10, 15}};

TableReport report_of(const TableColumns& columns)
{
    // The title begins with a space; the heading read back at baseline 522 is expected without it.
    return TableReport{"First Baptist Church", " Participant Group Roster for the 2026 Season", columns, "2026-03-15"};
}

std::vector<TableRow> numbered_rows(int count)
{
    std::vector<TableRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({"Row" + std::to_string(i), "817-555-" + std::to_string(1000 + i), std::to_string(i)});
    return rows;
}

// The line must hold at least one word, since front and back of an empty vector are undefined.
double centre_of(const std::vector<PdfWord>& line) { return (line.front().x + line.back().right) / 2.0; }

TEST(TableLayout, HeadingBlockBodyRowsAndFooterStandWhereTheLayoutPutsThem)
{
    const PdfReadBack pdf = read_pdf(table_report_pdf(report_of(three_columns), numbered_rows(27)));
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 2u);
    const QString rule(105, QLatin1Char('='));
    struct Expected {
        int page;
        double x;
        double baseline;
        const char* text;
        double size;
    };
    // Body rows stand 14.4 points apart from 446.4 down: row 26 is at 446.4 - 25 * 14.4 = 86.4,
    // and row 27 starts again at 446.4 on page 2. An empty text stands for the rule.
    const Expected cases[] = {
        {0, 28.8, 504, "", 12},            // the rule above the headings
        {0, 28.8, 489.6, "Name", 12},
        {0, 228.8, 489.6, "Phone", 12},
        {0, 428.8, 489.6, "Group", 12},
        {0, 28.8, 475.2, "", 12},          // the rule below
        {0, 28.8, 446.4, "Row1", 11},
        {0, 238.8, 446.4, "817-555-1001", 11},
        {0, 443.8, 446.4, "1", 11},
        {0, 28.8, 432.0, "Row2", 11},
        {0, 28.8, 86.4, "Row26", 11},      // the last row of page 1 on the bottom line
        {1, 28.8, 504, "", 12},            // page 2 repeats the heading block
        {1, 228.8, 489.6, "Phone", 12},
        {1, 28.8, 446.4, "Row27", 11},
        {1, 443.8, 446.4, "27", 11},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.page) + " " + std::to_string(expected.baseline) + " " + expected.text);
        const PdfPage& page = pdf.pages[expected.page];
        const QString wanted = *expected.text ? QString::fromUtf8(expected.text) : rule;
        EXPECT_EQ(page.word_at(expected.x, expected.baseline), wanted);
        const auto line = page.line_at(expected.baseline);
        ASSERT_FALSE(line.empty());
        EXPECT_NEAR(line.front().size, expected.size, 0.05);
    }
    for (int index = 0; index < 2; ++index) {
        const PdfPage& page = pdf.pages[index];
        EXPECT_DOUBLE_EQ(page.width, 792);
        EXPECT_DOUBLE_EQ(page.height, 612);
        EXPECT_EQ(page.text_at(540), QStringLiteral("First Baptist Church"));
        EXPECT_NEAR(centre_of(page.line_at(540)), 396, 0.1);
        EXPECT_NEAR(page.line_at(540).front().size, 16, 0.05);
        EXPECT_EQ(page.text_at(522), QStringLiteral("Participant Group Roster for the 2026 Season"));
        EXPECT_NEAR(page.line_at(522).front().size, 16, 0.05);
        const QString footer = QStringLiteral("Generated on: 2026-03-15 | Page: %1").arg(index + 1);
        EXPECT_EQ(page.text_at(46.8), footer);
        EXPECT_NEAR(page.line_at(46.8).front().size, 10, 0.05);
        EXPECT_NEAR(centre_of(page.line_at(46.8)), 396, 0.1);
    }
    // Nothing else is on page 1 below the last row, nor on page 2 after row 27.
    EXPECT_TRUE(pdf.pages[0].line_at(72).empty());
    EXPECT_TRUE(pdf.pages[1].line_at(432).empty());
}

TEST(TableLayout, TwentySixRowsFillOnePageAndRowFiftyThreeOpensTheThird)
{
    struct Case {
        int rows;
        std::size_t pages;
    };
    for (const Case c : {Case{1, 1}, Case{26, 1}, Case{27, 2}, Case{52, 2}, Case{53, 3}}) {
        SCOPED_TRACE(c.rows);
        const PdfReadBack pdf = read_pdf(table_report_pdf(report_of(three_columns), numbered_rows(c.rows)));
        ASSERT_EQ(pdf.pages.size(), c.pages);
        const PdfPage& last = pdf.pages.back();
        // With 53 rows on 3 pages the last page starts at row 2 * 26 + 1 = 53; with 52 rows on 2
        // pages it starts at row 27.
        const int first_on_last = static_cast<int>(c.pages - 1) * 26 + 1;
        EXPECT_EQ(last.word_at(28.8, 446.4), QStringLiteral("Row%1").arg(first_on_last));
        EXPECT_EQ(last.text_at(46.8), QStringLiteral("Generated on: 2026-03-15 | Page: %1").arg(c.pages));
    }
}

TEST(TableLayout, ALongCellRunsOverTheNextColumnUncutAndEmptyCellsDrawNothing)
{
    const std::string long_mail = "a.very.long.address.of.the.first.adult@example-church.org";
    // The second row is all empty cells, and the third has a single cell for three columns.
    const PdfReadBack pdf
        = read_pdf(table_report_pdf(report_of(three_columns), {{long_mail, "", "7"}, {"", "", ""}, {"After"}}));
    ASSERT_EQ(pdf.pages.size(), 1u);
    const auto line = pdf.pages[0].line_at(446.4);
    // Two words, the address and the 7: the empty Phone cell leaves no word between them.
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].text, QString::fromStdString(long_mail));
    EXPECT_GT(line[0].right, 228.8);
    // The row of empty cells still takes its line, so After stands two steps down, at 446.4 - 2 *
    // 14.4 = 417.6.
    EXPECT_TRUE(pdf.pages[0].line_at(432.0).empty());
    EXPECT_EQ(pdf.pages[0].word_at(28.8, 417.6), QStringLiteral("After"));
}

TEST(TableLayout, NamesPrintAndCopyAsTypedInTheEmbeddedFonts)
{
    const std::vector<TableRow> rows = {
        {"Dvořák", "Łukasz", "Nguyễn"},
        {"Σοφία", "Жанна", "Zoë"},
        // Characters Liberation Sans lacks, one beyond the basic plane, come from fallback
        // fonts; none is replaced.
        {"漢字 Li", "Smile 😀", "x"},
    };
    const PdfReadBack pdf = read_pdf(table_report_pdf(report_of(three_columns), rows));
    ASSERT_TRUE(pdf.loaded);
    for (const char* name : {"Dvořák", "Łukasz", "Nguyễn", "Σοφία", "Жанна", "Zoë", "漢字", "Li"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Smile")));
    // U+FFFD is the replacement character, which would show that a letter was lost on the way to
    // the file or back.
    EXPECT_FALSE(pdf.text.contains(QChar(0xFFFD)));
    EXPECT_EQ(pdf.pages[0].word_at(238.8, 446.4), QStringLiteral("Łukasz"));
    EXPECT_EQ(pdf.pages[0].word_at(443.8, 432.0), QStringLiteral("Zoë"));
    EXPECT_TRUE(pdf.other_fonts.isEmpty()) << pdf.other_fonts.join(QLatin1Char(' ')).toStdString();
    for (const char* font : {"LiberationSans", "LiberationSans-Bold", "LiberationSans-Italic"})
        EXPECT_TRUE(pdf.embedded_fonts.contains(QLatin1String(font))) << font;
}

TEST(PdfCanvas, WidthsAreHelveticasAndAPortraitPageIsUpright)
{
    PdfCanvas canvas;
    canvas.new_page(PageTurn::Portrait);
    EXPECT_DOUBLE_EQ(canvas.page_width(), 612);
    EXPECT_DOUBLE_EQ(canvas.page_height(), 792);
    // Helvetica's widths in thousandths of the size: "=" 584, "W" 944; Helvetica-Bold's "=" 584.
    canvas.set_font(ReportFont::Helvetica, 10);
    EXPECT_NEAR(canvas.text_width("="), 5.84, 0.02);
    EXPECT_NEAR(canvas.text_width("W"), 9.44, 0.02);
    canvas.set_font(ReportFont::HelveticaBold, 12);
    // One sign is 0.584 * 12 = 7.008 points wide, so 105 of them come to 735.84; the wider
    // tolerance leaves room for small differences added up over the whole row.
    EXPECT_NEAR(canvas.text_width(std::string(105, '=')), 105 * 7.008, 2.0);
}

TEST(PdfCanvas, MissingFontsAreAFailureNamingTheFont)
{
    // The constructor must throw; FAIL is reached only when it returns. The message has to hold
    // the full path of the font looked for, not just the folder.
    try {
        PdfCanvas canvas("/nonexistent-font-folder");
        FAIL() << "a canvas without fonts";
    } catch (const ReportFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("/nonexistent-font-folder/LiberationSans-Regular.ttf"),
            std::string::npos)
            << failure.what();
    }
}

}
