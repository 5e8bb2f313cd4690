#include "maintenance/season_defaults.h"
#include "reports/group_handouts.h"
#include "reports/table_layout.h"
#include "pdf_reader.h"

#include <gtest/gtest.h>

namespace {

struct ScriptName {
    const char* script;
    const char* name;
};

// Names in the scripts Liberation Sans lacks or that need shaping, and two it has.
const ScriptName script_names[] = {
    {"Korean", "김민준"},
    {"Chinese", "王秀英"},
    {"Arabic", "محمد علي"},
    {"Hebrew", "דוד כהן"},
    {"Hindi", "सुनील कुमार"},
    {"Vietnamese", "Nguyễn Thị Hương"},
    {"Greek", "Σοφία Παπαδοπούλου"},
};

HandoutPage page_with_names()
{
    HandoutPage page{"First Baptist Church", "Spring 2026", 1, DEFAULT_GUIDING_PRINCIPLES,
        DEFAULT_HANDOUT_INSTRUCTIONS, {}};
    for (const ScriptName& entry : script_names)
        page.members.push_back({entry.name, "x@example.org", "817-555-0001", "1"});
    return page;
}

// The text a viewer's copy gives, with Arabic presentation forms (the joined shapes the
// fonts map their glyphs to) folded back to the letters typed.
QString copied(const PdfReadBack& pdf) { return pdf.text.normalized(QString::NormalizationForm_KC); }

TEST(ReportScripts, NamesInEveryScriptCopyOutAsTypedWithoutBoxes)
{
    const PdfReadBack pdf = read_pdf(handout_pdf(page_with_names()));
    ASSERT_TRUE(pdf.loaded);
    const QString text = copied(pdf);
    for (const ScriptName& entry : script_names) {
        // A letter drawn as the missing-glyph box would copy out as no letter at all.
        EXPECT_TRUE(text.contains(QString::fromUtf8(entry.name))) << entry.script;
    }
    // The letters Liberation Sans lacks come from fallback fonts embedded beside it.
    EXPECT_GT(pdf.embedded_fonts.size(), 2) << pdf.embedded_fonts.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(pdf.other_fonts.isEmpty()) << pdf.other_fonts.join(QLatin1Char(' ')).toStdString();
}

TEST(ReportScripts, ARightToLeftNameReadsFromItsRightEdge)
{
    // "דוד כהן" drawn left-aligned at the name column: its first letter typed stands
    // rightmost, its last leftmost, at the column's start. Poppler gives its letters one by one.
    const PdfReadBack pdf = read_pdf(handout_pdf(page_with_names()));
    ASSERT_TRUE(pdf.loaded);
    double first_letter_x = -1;
    double last_letter_x = -1;
    double leftmost = 1e9;
    for (const PdfWord& word : pdf.pages[0].words) {
        if (word.text == QString::fromUtf8("ד"))
            first_letter_x = std::max(first_letter_x, word.x);
        if (word.text == QString::fromUtf8("ן"))
            last_letter_x = word.x;
        if (word.text.size() == 1 && word.text.at(0).script() == QChar::Script_Hebrew)
            leftmost = std::min(leftmost, word.x);
    }
    ASSERT_GE(first_letter_x, 0);
    ASSERT_GE(last_letter_x, 0);
    EXPECT_GT(first_letter_x, last_letter_x);
    EXPECT_NEAR(leftmost, handout_layout::left_margin, 1.0);
}

TEST(ReportScripts, MarksStayOnTheirLettersAndCharactersBeyondTheBasicPlaneAreKept)
{
    // "e" with a combining acute, and with a combining dot below and circumflex; a face and
    // a Linear B syllable, both beyond the basic plane.
    const std::vector<TableRow> rows = {{"Jose\u0301 Nguye\u0323\u0302n", "Smile \U0001F600", "\U00010000"}};
    const TableReport report{"Title", "Roster", {{"A", "B", "C"}, {0, 200, 400}, {0, 0, 0}}, "2026-03-15"};
    const PdfReadBack pdf = read_pdf(table_report_pdf(report, rows));
    ASSERT_TRUE(pdf.loaded);
    const QString text = pdf.text.normalized(QString::NormalizationForm_C);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Jos\u00e9 Nguy\u1ec7n"))) << text.toStdString();
    // Drawn in the fallback fonts that have them, not replaced: Qt's text map covers the
    // basic plane only, so these two do not copy out.
    EXPECT_TRUE(pdf.embedded_fonts.contains(QStringLiteral("DejaVuSans")))
        << pdf.embedded_fonts.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(pdf.embedded_fonts.contains(QStringLiteral("NotoSansLinearB-Regular")))
        << pdf.embedded_fonts.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));
}

TEST(ReportScripts, ALetterNoFontHasPrintsAsABoxAndTheRestOfTheLineStays)
{
    // A character of the CJK extension B that no installed font draws.
    const std::vector<TableRow> rows = {{"Li \U00020000 Wei", "After"}};
    const TableReport report{"Title", "Roster", {{"A", "B"}, {0, 300}, {0, 0}}, "2026-03-15"};
    const PdfReadBack pdf = read_pdf(table_report_pdf(report, rows));
    ASSERT_TRUE(pdf.loaded);
    EXPECT_EQ(pdf.pages[0].word_at(28.8, 446.4), QStringLiteral("Li"));
    EXPECT_EQ(pdf.pages[0].word_at(328.8, 446.4), QStringLiteral("After"));
}

}
