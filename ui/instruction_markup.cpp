/*
 * Turns an instruction text into lines of a margin style and bold or plain runs, one entry per
 * source line, blank ones included. The first line with visible content becomes an all-bold title.
 * For the others the margin is read from the line as typed, while the runs come from the copy
 * without its leading white space.
 */
#include "ui/instruction_markup.h"

#include <QStringList>

namespace {

int leading_spaces(const QString& line)
{
    int count = 0;
    while (count < line.size() && line[count] == QLatin1Char(' '))
        ++count;
    return count;
}

QString without_leading_white_space(const QString& line)
{
    int start = 0;
    while (start < line.size() && line[start].isSpace())
        ++start;
    return line.mid(start);
}

MarginStyle margin_of(const QString& line)
{
    // Tested before the blanks are counted, so a bullet behind five blanks is still a Bullet and
    // not a DoubleIndent.
    if (line.trimmed().startsWith(QLatin1Char('*')))
        return MarginStyle::Bullet;
    const int spaces = leading_spaces(line);
    // Exactly five blanks indent twice; 3, 4, 6 or more indent once, and 1 or 2 not at all. Tabs
    // are not counted.
    if (spaces == 5)
        return MarginStyle::DoubleIndent;
    if (spaces >= 3)
        return MarginStyle::Indent;
    return MarginStyle::None;
}

// A bold run starts at "[b]" and ends at the nearest "[/b]" after it; unmatched tags stay
// as typed.
std::vector<InstructionRun> split_bold_runs(const QString& text)
{
    static const QString open = QStringLiteral("[b]");
    static const QString close = QStringLiteral("[/b]");
    std::vector<InstructionRun> runs;
    QString plain;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype start = text.indexOf(open, position);
        // A missing opening tag and a missing closing tag both give -1, so one test below takes
        // the rest as plain text.
        const qsizetype end = start < 0 ? -1 : text.indexOf(close, start + open.size());
        if (end < 0) {
            plain += text.mid(position);
            break;
        }
        plain += text.mid(position, start - position);
        if (!plain.isEmpty())
            runs.push_back({plain, false});
        plain.clear();
        // For "a [b]hi[/b]" start is 2 and end is 7, so this takes 7 - 2 - 3 = 2 characters from
        // 5, "hi", and position moves to 11.
        const QString bold = text.mid(start + open.size(), end - start - open.size());
        if (!bold.isEmpty())
            runs.push_back({bold, true});
        position = end + close.size();
    }
    if (!plain.isEmpty())
        runs.push_back({plain, false});
    return runs;
}

}

std::vector<InstructionLine> parse_instruction_text(const QString& text)
{
    std::vector<InstructionLine> lines;
    bool title_written = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString stripped = without_leading_white_space(line);
        // Blank lines ahead of the title fall through and are kept without runs. The title skips
        // split_bold_runs, so tags in it stay as typed.
        if (!title_written && !stripped.isEmpty()) {
            title_written = true;
            lines.push_back({MarginStyle::None, {{stripped, true}}});
            continue;
        }
        lines.push_back({margin_of(line), split_bold_runs(stripped)});
    }
    return lines;
}

int margin_pixels(MarginStyle style)
{
    switch (style) {
    case MarginStyle::Indent:
    case MarginStyle::Bullet:
        return 20;
    case MarginStyle::DoubleIndent:
        return 30;
    case MarginStyle::None:
        break;
    }
    return 0;
}
