/*
 * Checks the parser that turns instruction text into lines with a margin and bold runs, without
 * creating a widget. Each case gives a text and the lines expected from it; shown_lines parses the
 * text and flattens every line into one string, so that margin, wording and bold runs are compared
 * together.
 */
#include "ui/instruction_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One shown line as "<left margin in pixels>:<text>", bold runs between <b> and </b>.
std::string shown(const InstructionLine& line)
{
    // Bold runs are marked with angle brackets because the markup itself uses square ones; a tag
    // left as typed therefore stays distinct from one that took effect.
    QString text = QString::number(margin_pixels(line.margin)) + QLatin1Char(':');
    for (const InstructionRun& run : line.runs)
        text += run.bold ? QStringLiteral("<b>") + run.text + QStringLiteral("</b>") : run.text;
    return text.toStdString();
}

// The number of strings is the number of parsed lines, so a lost or added empty line fails the
// comparison too.
std::vector<std::string> shown_lines(const char* text)
{
    std::vector<std::string> lines;
    for (const InstructionLine& line : parse_instruction_text(QString::fromUtf8(text)))
        lines.push_back(shown(line));
    return lines;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};

// Prints the short name in place of the raw bytes of the structure.
void PrintTo(const MarkupCase& markup, std::ostream* out) { *out << markup.name; }

class InstructionMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(InstructionMarkup, ShowsEachLineWithItsMarginAndBoldRuns)
{
    EXPECT_EQ(shown_lines(GetParam().text), GetParam().lines);
}

// The first line with text is the title: margin 0, bold, inner tags kept as typed. After it, five
// spaces give 30, while three, four or six give 20 and one or two give 0; a bullet gets 20 even
// after five spaces. Tags pair only within a line and with the nearest closing tag, so
// "[b]a[/b]b[/b]" shows a bold a followed by "b[/b]" as typed.
INSTANTIATE_TEST_SUITE_P(Texts, InstructionMarkup,
    ::testing::Values(
        MarkupCase{"TitleAfterTwoEmptyLines", "\n\n    Sponsor Maintenance\nbody",
            {"0:", "0:", "0:<b>Sponsor Maintenance</b>", "0:body"}},
        MarkupCase{"TitleAfterBlankAndTabLines", "\t\n  \n\tLogin\nx", {"0:", "0:", "0:<b>Login</b>", "0:x"}},
        MarkupCase{"MarkupInTitleShownAsTyped", "   [b]Seasons[/b] and *dates\n[b]x[/b]",
            {"0:<b>[b]Seasons[/b] and *dates</b>", "0:<b>x</b>"}},
        MarkupCase{"TwoBoldRunsWithPlainBetween", "T\nPress [b]Add[/b] or [b]Find[/b] now",
            {"0:<b>T</b>", "0:Press <b>Add</b> or <b>Find</b> now"}},
        MarkupCase{"FiveSpacesDoubleIndent", "T\n     five", {"0:<b>T</b>", "30:five"}},
        MarkupCase{"FourSpacesIndent", "T\n    four", {"0:<b>T</b>", "20:four"}},
        MarkupCase{"SixSpacesIndent", "T\n      six", {"0:<b>T</b>", "20:six"}},
        MarkupCase{"ThreeSpacesIndent", "T\n   three", {"0:<b>T</b>", "20:three"}},
        MarkupCase{"OneSpaceNotSetIn", "T\n one", {"0:<b>T</b>", "0:one"}},
        MarkupCase{"TwoSpacesNotSetIn", "T\n  two", {"0:<b>T</b>", "0:two"}},
        MarkupCase{"TabsAreNoSpaces", "T\n\t\t\ttabbed", {"0:<b>T</b>", "0:tabbed"}},
        MarkupCase{"IndentedBulletKeepsItsStar", "T\n  * Add a sponsor", {"0:<b>T</b>", "20:* Add a sponsor"}},
        MarkupCase{"BulletIndentedFiveSpaces", "T\n     *Find", {"0:<b>T</b>", "20:*Find"}},
        MarkupCase{"BulletWithoutIndent", "T\n* Next", {"0:<b>T</b>", "20:* Next"}},
        MarkupCase{"BoldRunKeepsTheLineMargin", "T\n     [b]Note:[/b] saved", {"0:<b>T</b>", "30:<b>Note:</b> saved"}},
        MarkupCase{"EmptyBoldRunShowsNothing", "T\nab[b][/b]cd\n[b][/b]", {"0:<b>T</b>", "0:abcd", "0:"}},
        MarkupCase{"UnmatchedOpenTagAsTyped", "T\nuse [b]Add", {"0:<b>T</b>", "0:use [b]Add"}},
        MarkupCase{"UnmatchedCloseTagAsTyped", "T\nuse Add[/b] now", {"0:<b>T</b>", "0:use Add[/b] now"}},
        MarkupCase{"CloseTagBeforeARun", "T\n[/b]x [b]y[/b] z", {"0:<b>T</b>", "0:[/b]x <b>y</b> z"}},
        MarkupCase{"RunEndsAtTheNearestCloseTag", "T\n[b]a[/b]b[/b]", {"0:<b>T</b>", "0:<b>a</b>b[/b]"}},
        MarkupCase{"TagsOnTwoLinesDoNotPair", "T\nstart [b]here\nthere[/b] end",
            {"0:<b>T</b>", "0:start [b]here", "0:there[/b] end"}},
        MarkupCase{"FinalLineEndGivesAnEmptyLine", "T\nlast\n", {"0:<b>T</b>", "0:last", "0:"}}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

}
