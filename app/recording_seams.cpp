/*
 * Records each dialog and shell request in a public list, so that a test can look afterwards at
 * what was shown, printed, opened or composed. Questions and file dialogs also take one prepared
 * reply from the front of a queue, which must be filled before the call.
 */
#include "app/recording_seams.h"

#include <stdexcept>

void RecordingDialogs::info(const QString& title, const QString& text)
{
    boxes.push_back({RecordedBox::Kind::Info, title, text, {}});
}

void RecordingDialogs::error(const QString& title, const QString& text, const QString& detail)
{
    boxes.push_back({RecordedBox::Kind::Error, title, text, detail});
}

bool RecordingDialogs::ask(const QString& title, const QString& text)
{
    boxes.push_back({RecordedBox::Kind::Question, title, text, {}});
    if (answers.empty()) {
        // The question is by now in boxes too, so an unexpected one stands in both lists.
        unexpected_questions.push_back(boxes.back());
        return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

QString RecordingDialogs::choose_file(const QString& title, const QString& folder, const QString& filter)
{
    file_dialogs.push_back({title, folder, filter});
    if (chosen_files.empty()) {
        unexpected_file_dialogs.push_back(file_dialogs.back());
        return {};
    }
    QString file = chosen_files.front();
    chosen_files.pop_front();
    return file;
}

void RecordingShell::print(const QString& path)
{
    // Checked before the path is recorded, so printed holds only the requests that went through.
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    printed.append(path);
}

void RecordingShell::open(const QString& path)
{
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    opened.append(path);
}

ComposedMessage RecordingShell::compose(const MailMessage& message)
{
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    composed.push_back(message);
    return composed_as;
}
