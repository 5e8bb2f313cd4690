#pragma once

#include "app/clock.h"
#include "app/dialogs.h"
#include "app/shell.h"

#include <QStringList>

#include <deque>
#include <vector>

// Stand-ins for tests and scenarios: boxes are recorded and questions answered from a queue.
struct RecordedBox {
    enum class Kind { Info, Error, Question };
    Kind kind;
    QString title;
    QString text;
    QString detail;
};

struct RecordedFileDialog {
    QString title;
    QString folder;
    QString filter;
};

class RecordingDialogs : public Dialogs {
public:
    void info(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text, const QString& detail) override;
    // Takes the oldest queued answer; with none queued the question is noted as unexpected
    // and answered no.
    bool ask(const QString& title, const QString& text) override;

    void queue_answer(bool yes) { answers.push_back(yes); }
    // Takes the oldest queued file; with none queued the dialog is noted as unexpected and
    // cancelled.
    QString choose_file(const QString& title, const QString& folder, const QString& filter) override;

    std::vector<RecordedBox> boxes;
    std::deque<bool> answers;
    std::vector<RecordedBox> unexpected_questions;
    std::vector<RecordedFileDialog> file_dialogs;
    std::deque<QString> chosen_files;
    std::vector<RecordedFileDialog> unexpected_file_dialogs;
};

class RecordingShell : public Shell {
public:
    // With a failure text set, every request throws it, as a missing printer would.
    void print(const QString& path) override;
    void open(const QString& path) override;
    // Answers with composed_as, as a mail program that takes attachments or one that does not.
    ComposedMessage compose(const MailMessage& message) override;

    QStringList printed;
    QStringList opened;
    std::vector<MailMessage> composed;
    QString failure;
    ComposedMessage composed_as = ComposedMessage::WithAttachment;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDate date) : date_(date) {}
    QDate today() const override { return date_; }
    QDateTime now() const override { return QDateTime(date_, QTime(9, 0)); }
    void pause(std::chrono::milliseconds duration) override { paused += duration; }

    std::chrono::milliseconds paused{0};

private:
    QDate date_;
};
