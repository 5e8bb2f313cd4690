/*
 * Offers a finished report through MainApp with scripted yes/no answers and checks which dialogs
 * appear and what reaches the shell. Each table row gives the answers, whether the shell refuses,
 * and the expected counts. A refusal is thrown out of offer_report, and run_guarded_report turns
 * it into the error box that the last checks read.
 */
#include "app/MainApp.h"
#include "app/recording_seams.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// A shell that fails as the system's does when no program takes PDF files.
class RefusingShell : public RecordingShell {
public:
    void print(const QString& path) override
    {
        // Recorded before the throw, so a refused print still counts: the "no printer" case
        // expects one print and one error.
        RecordingShell::print(path);
        throw std::runtime_error("No print command (lp) is installed on this computer.");
    }
    void open(const QString& path) override
    {
        RecordingShell::open(path);
        throw std::runtime_error(("No program could open " + path).toStdString());
    }
};

// questions counts the yes/no boxes alone; the error box comes on top when error is not null.
struct PromptCase {
    const char* what;
    std::vector<bool> answers;
    bool refusing;
    int questions;
    int prints;
    int opens;
    const char* error;  // the description in the report error box, or none
};

TEST(PrintOrViewPrompt, AnswersLeadToTheShellAndItsFailuresToTheReportErrorBox)
{
    // In "view" the first answer declines printing and the second accepts the viewer: two
    // questions, no print, one open. In "print" the yes ends the prompting after one question.
    const PromptCase cases[] = {
        {"print", {true}, false, 1, 1, 0, nullptr},
        {"view", {false, true}, false, 2, 0, 1, nullptr},
        {"neither", {false, false}, false, 2, 0, 0, nullptr},
        {"no printer", {true}, true, 1, 1, 0, "No print command (lp) is installed on this computer."},
        {"no viewer", {false, true}, true, 2, 0, 1, "No program could open /r/Roster.pdf"},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is built anew for each case, so boxes and recorded calls do not carry over to
        // the next.
        QTemporaryDir home;
        RecordingDialogs dialogs;
        RefusingShell refusing;
        RecordingShell recording;
        // The app and the checks below share this reference, so the counts are read from the very
        // shell the app used.
        RecordingShell& shell = c.refusing ? refusing : recording;
        FixedClock clock(QDate(2026, 3, 15));
        std::mt19937_64 random(1);
        MainApp app(MainAppServices{dialogs, shell, clock, random, home.path().toStdU16String(),
            home.filePath(QStringLiteral("Documents")).toStdU16String(), PasswordHasher::Cost::Minimum, [] {}});
        // The answers have to be queued first, since the questions are asked and answered within
        // the one call below.
        for (bool answer : c.answers)
            dialogs.queue_answer(answer);

        app.run_guarded_report(QStringLiteral("Velmora = Report Error"), "print_participant_name_roster",
            [&] { app.offer_report("/r/Roster.pdf", QStringLiteral("Report prepared with 3 participants.  Print it, Y/N?")); });

        // Questions and errors land in the same list: "no viewer" expects 2 + 1 = 3 boxes. An
        // ASSERT, because the lines below index into the list.
        ASSERT_EQ(dialogs.boxes.size(), static_cast<std::size_t>(c.questions + (c.error ? 1 : 0)));
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Report completed. "));
        EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Report prepared with 3 participants.  Print it, Y/N?"));
        if (c.questions == 2) {
            EXPECT_EQ(dialogs.boxes[1].text, QStringLiteral("Send to PDF file viewer, Y/N?"));
        }
        EXPECT_EQ(shell.printed.size(), c.prints);
        EXPECT_EQ(shell.opened.size(), c.opens);
        EXPECT_TRUE(dialogs.unexpected_questions.empty());
        if (!c.error)
            continue;
        // The error follows the questions, so it is the last box.
        const RecordedBox& box = dialogs.boxes.back();
        EXPECT_EQ(box.kind, RecordedBox::Kind::Error);
        EXPECT_EQ(box.title, QStringLiteral("Velmora = Report Error"));
        EXPECT_EQ(box.text, QStringLiteral("An error occurred at the end of report generation:\n\n") + QString::fromUtf8(c.error)
                + QStringLiteral("\n\nSee details for the full tracback."));
        // The step name passed to run_guarded_report is the one line of the trace, followed by the
        // exception's type and message.
        EXPECT_EQ(box.detail,
            QStringLiteral("Traceback (most recent call last):\n  in print_participant_name_roster\nstd::runtime_error: ")
                + QString::fromUtf8(c.error) + QLatin1Char('\n'));
    }
}

}
