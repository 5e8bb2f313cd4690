/*
 * Draws the sign-up sheet as a PDF, reads it back through read_pdf and checks what stands where,
 * in points with y counted from the bottom of a 612 by 792 page. The first test walks the heading
 * block by baseline and then counts the writing lines below it. The second checks the kickoff
 * label when the season carries no date.
 */
#include "reports/signup_sheet.h"

#include "pdf_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(SignupSheetPdf, OnePortraitPageWithItsHeadsRulesAndTwentySixWritingLines)
{
    const PdfReadBack pdf = read_pdf(signup_sheet_pdf({"First Baptist Church", "Spring 2026", "04-01-2026"}));
    ASSERT_EQ(pdf.pages.size(), 1u);
    const PdfPage& page = pdf.pages[0];
    EXPECT_DOUBLE_EQ(page.width, 612);
    EXPECT_DOUBLE_EQ(page.height, 792);
    struct Line {
        double baseline;
        const char* text;
        double size;
        double centre;  // 0 when left-aligned at the margin
    };
    // A null text in the table below stands for this rule.
    const QString rule(75, QLatin1Char('='));
    const Line lines[] = {
        {720, "First Baptist Church", 16, 306},
        {696, "Spring 2026", 14, 306},
        {672, "Kickoff Meeting Date: 04-01-2026", 14, 306},
        {646, nullptr, 12, 0},
        {633, "Name eMail Phone", 14, 0},
        {620, nullptr, 12, 0},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.baseline);
        const auto words = page.line_at(line.baseline);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(page.text_at(line.baseline), line.text ? QString::fromUtf8(line.text) : rule);
        EXPECT_NEAR(words.front().size, line.size, 0.05);
        if (line.centre > 0) {
            EXPECT_NEAR((words.front().x + words.back().right) / 2, line.centre, 0.1);
        } else {
            EXPECT_NEAR(words.front().x, 43.2, 0.1);
        }
    }
    // The headings stand 180 and 440 points right of the margin: 43.2 + 180 = 223.2 and 43.2 + 440
    // = 483.2.
    EXPECT_EQ(page.word_at(223.2, 633), QStringLiteral("eMail"));
    EXPECT_EQ(page.word_at(483.2, 633), QStringLiteral("Phone"));
    int writing_lines = 0;
    // Thirty places are tried for 26 lines, so a line too many would be counted as well. The last
    // line is i = 25, at 594 - 25 * 21.6 = 54; the next place, 32.4, must stay empty.
    for (int i = 0; i < 30; ++i) {
        const double y = 594 - i * 21.6;
        if (page.word_at(43.2, y) == QString(132, QLatin1Char('-')))
            ++writing_lines;
    }
    EXPECT_EQ(writing_lines, 26);
    EXPECT_EQ(page.word_at(43.2, 54), QString(132, QLatin1Char('-')));
    EXPECT_TRUE(page.line_at(32.4).empty());
}

TEST(SignupSheetPdf, ASeasonWithoutKickoffDateShowsTheLabelAlone)
{
    const PdfReadBack pdf = read_pdf(signup_sheet_pdf({"FBC", "Fall", ""}));
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_EQ(pdf.pages[0].text_at(672), QStringLiteral("Kickoff Meeting Date:"));
}

}
