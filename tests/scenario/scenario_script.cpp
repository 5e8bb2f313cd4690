/*
 * Turns scenario text into steps, line by line: the first word is the command and the rest are its
 * arguments. When the last argument starts with <<, the lines after it become the step's content.
 * Reading stops at the first line it cannot split or block it cannot close, and the result then
 * holds the error beside the steps read before it.
 */
#include "scenario_script.h"

namespace {

// Splits a line into words; double quotes group, \" and \n and \\ are escapes, and # outside
// quotes starts a comment.
std::optional<QStringList> split_words(const QString& line, QString& error)
{
    QStringList words;
    QString word;
    bool in_word = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                // The escaped character is consumed here, so \" cannot close the quotes; apart
                // from n, it stands for itself.
                const QChar next = line[++i];
                word += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char('#'))
            break;
        if (c.isSpace()) {
            // The flag decides, not the length of word, so "" gives an empty argument while
            // repeated spaces give none.
            if (in_word)
                words << word;
            word.clear();
            in_word = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            in_word = true;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (quoted) {
        error = QStringLiteral("a quotation mark is not closed");
        return std::nullopt;
    }
    if (in_word)
        words << word;
    return words;
}

}

ScenarioScript read_scenario(const QString& text)
{
    ScenarioScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line_number = int(i + 1);
        QString error;
        const auto words = split_words(lines[i], error);
        if (!words) {
            script.error = error;
            script.error_line = line_number;
            return script;
        }
        if (words->isEmpty())
            continue;
        ScenarioStep step;
        step.line = line_number;
        step.command = words->front();
        step.arguments = words->mid(1);
        if (!step.arguments.isEmpty() && step.arguments.back().startsWith(QLatin1String("<<"))) {
            const QString marker = step.arguments.takeLast().mid(2);
            QStringList body;
            qsizetype j = i + 1;
            // Body lines bypass split_words, so quotes and # stay as written; the marker must be
            // the whole line.
            while (j < lines.size() && lines[j] != marker)
                body << lines[j++];
            if (j == lines.size()) {
                script.error = QStringLiteral("no closing %1 for this block").arg(marker);
                script.error_line = line_number;
                return script;
            }
            step.content = body.join(QLatin1Char('\n'));
            i = j;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}
