/*
 * Checks what assign_participants leaves in the data files and on the screen when a run fails. The
 * fixture saves a small set of linked records in temporary folders, logs in and fills in the
 * assignment tab. A test then sets a hook on the dialogs, which runs just before a question is
 * answered and so can spoil or copy a file in the middle of the run. Afterwards the test compares
 * the last box, the result fields and the files.
 */
#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "ui/Ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

// Answers yes to every question but one title; before each answer it may run a step, such
// as spoiling a file the assignment is about to write.
class ScriptedDialogs : public RecordingDialogs {
public:
    std::function<void(const QString& title)> before_answer;
    QString declined_title;

    bool ask(const QString& title, const QString& text) override
    {
        // Calling an empty std::function throws, so tests without a hook skip it.
        if (before_answer)
            before_answer(title);
        // Queued after the hook and just before the base class handles the question, so each
        // question brings its own answer.
        queue_answer(title != declined_title);
        return RecordingDialogs::ask(title, text);
    }
};

// The fixture builds a fresh application and data folder for each test, so a file spoiled in one
// test cannot reach the next.
class AssignFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        app_ = std::make_unique<MainApp>(MainAppServices{dialogs_, shell_, clock_, random_, program_.path().toStdU16String(),
            documents_.path().toStdU16String(), PasswordHasher::Cost::Minimum, [] {}});
        // The lists must be on disk before the login and the assignment read them. The records
        // belong together through adm01, FBC and 2006, the same values entered on the screen
        // below.
        app_->save_list(QStringLiteral("admin"),
            {Record{{"adad", "adm01"}, {"adpw", "Assign-Pw1"}, {"adnm", "Ann Lee"}, {"adph", ""}, {"adem", ""},
                {"adtp", "Sponsor"}, {"addt", "2025-01-01"}}});
        app_->save_list(QStringLiteral("SPadm01"),
            {Record{{"spad", "adm01"}, {"spsp", "FBC"}, {"spnm", "First Baptist"}, {"spln", ""}, {"spph", ""},
                {"spem", ""}, {"spdt", "2025-01-05"}}});
        app_->save_list(QStringLiteral("SEadm01"),
            {Record{{"sead", "adm01"}, {"sesp", "FBC"}, {"seid", "2006"}, {"sest", "Open"}, {"senm", "Spring"},
                {"sega", ""}, {"segc", "Adults Only"}}});
        RecordList participants;
        // The prfn values are 2, 2 and 5, together 9. With aspms at 16 the first test ends with
        // one group; with 6 the last test cannot complete the grouping.
        for (const char* name : {"Adams", "Baker", "Clark"})
            participants.push_back({{"prad", "adm01"}, {"prsp", "FBC"}, {"prse", "2006"}, {"prsn", name},
                {"prgc", "Routine"}, {"prrn", "100000"}, {"prgp", ""}, {"prfn", name[0] == 'C' ? "5" : "2"},
                {"prp1", ""}, {"prp2", ""},
                {"prp3", ""}, {"prp4", ""}, {"prdt", "2026-03-01"}});
        app_->save_list(QStringLiteral("PRadm01"), participants);
        app_->ui->tb01->set(QStringLiteral("adm01"));
        app_->ui->tb02->set(QStringLiteral("Assign-Pw1"));
        app_->login();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // failed login.
        ASSERT_EQ(app_->current_tab(), 1);
        app_->show_assign_participants_tab();
        app_->ui->aspsp->set(QStringLiteral("FBC"));
        app_->ui->aspse->set(QStringLiteral("2006"));
        app_->ui->aspmf->set(QStringLiteral("3"));
        app_->ui->aspms->set(QStringLiteral("16"));
    }

    QString data_file(const char* name) const { return documents_.filePath(QStringLiteral("Velmora/Data/")) + QLatin1String(name); }

    // Gives empty bytes when the file cannot be opened, so a test comparing two results must first
    // make sure that one is not empty.
    QByteArray content_of(const char* name) const
    {
        QFile file(data_file(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces the whole file, since WriteOnly truncates. A failed ASSERT leaves only this helper;
    // the calling test goes on, marked as failed.
    void write(const char* name, const QByteArray& content) const
    {
        QFile file(data_file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Needs at least one recorded box, and the reference is good only until another box is added.
    const RecordedBox& last_box() const { return dialogs_.boxes.back(); }

    ScriptedDialogs dialogs_;
    RecordingShell shell_;
    FixedClock clock_{QDate(2026, 3, 15)};
    std::mt19937_64 random_{1};
    QTemporaryDir program_;
    QTemporaryDir documents_;
    // Declared last and so destroyed first, while the dialogs, clock, generator and folders given
    // to it still exist.
    std::unique_ptr<MainApp> app_;
};

TEST_F(AssignFailure, ASeasonFileThatCannotBeReadAtTheEndKeepsTheSavedGroupsAndTheFile)
{
    const QByteArray spoiled = R"({"sead": "adm01"})";
    dialogs_.before_answer = [&](const QString& title) {
        // The title must match exactly, including the space at its end; otherwise the file is
        // never spoiled.
        if (title == QLatin1String("End of assignments "))
            write("SEadm01.json", spoiled);
    };
    app_->assign_participants();

    ASSERT_EQ(last_box().kind, RecordedBox::Kind::Error);
    EXPECT_EQ(last_box().title, QStringLiteral("Velmora = Assign Error"));
    const QStringList lines = last_box().text.split(QLatin1Char('\n'));
    // Stops the test here if the count differs, because the checks below index up to lines[4].
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("An error occurred assignment of participant groups:"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(lines[2].contains(QStringLiteral("SEadm01.json"))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("See details for the full tracback."));
    EXPECT_TRUE(last_box().detail.contains(QStringLiteral("season file"))) << last_box().detail.toStdString();
    EXPECT_TRUE(last_box().detail.contains(lines[2]));

    // Compared byte for byte: the failed run must not write over a season file it could not read.
    EXPECT_EQ(content_of("SEadm01.json"), spoiled);
    // The groups were saved although the season step failed, so the file and the result field both
    // show group 1.
    const RecordList participants = app_->load_list(QStringLiteral("PRadm01"));
    ASSERT_EQ(participants.size(), 3u);
    EXPECT_EQ(participants[0].get("prgp"), "1");
    EXPECT_EQ(app_->ui->aspec4->text(), QStringLiteral("1"));
}

TEST_F(AssignFailure, AParticipantFileThatCannotBeWrittenLeavesNoResultAndNoDate)
{
    dialogs_.before_answer = [&](const QString& title) {
        if (title != QLatin1String("End of assignments "))
            return;
        // A folder stands where the participant file was, so it cannot be replaced.
        QFile::remove(data_file("PRadm01.json"));
        // The inner folder keeps PRadm01.json from being empty, so it cannot be removed like an
        // empty folder either.
        QDir().mkpath(data_file("PRadm01.json") + QStringLiteral("/inside"));
    };
    app_->assign_participants();

    ASSERT_EQ(last_box().kind, RecordedBox::Kind::Error);
    EXPECT_EQ(last_box().title, QStringLiteral("Velmora = Assign Error"));
    EXPECT_TRUE(last_box().detail.contains(QStringLiteral("participant file"))) << last_box().detail.toStdString();
    EXPECT_EQ(app_->ui->aspec3->text(), QString());
    EXPECT_EQ(app_->ui->aspec4->text(), QString());
    // Still the empty value from SetUp: the season record is not changed when the participants
    // could not be saved.
    EXPECT_EQ(app_->load_list(QStringLiteral("SEadm01")).front().get("sega"), "");
}

// The advice after a failed run comes from the forming in memory: no box, no question, and
// the files stay as the posting left them.
TEST_F(AssignFailure, TheAdviceAfterAFailedRunWritesNothing)
{
    // Replaces the 16 from SetUp; the other settings stay the same.
    app_->ui->aspms->set(QStringLiteral("6"));
    dialogs_.declined_title = QStringLiteral("Assignment Progress");
    QByteArray posted_participants, posted_seasons;
    // Copies both files while the progress question is open, before it is declined, so later
    // writes would show up as a difference.
    dialogs_.before_answer = [&](const QString& title) {
        if (title == QLatin1String("Assignment Progress")) {
            posted_participants = content_of("PRadm01.json");
            posted_seasons = content_of("SEadm01.json");
        }
    };
    app_->assign_participants();

    // The failure message is still the newest box, so the advice opened none after it.
    EXPECT_EQ(last_box().text, QStringLiteral("Could not complete grouping with these settings!"));
    EXPECT_TRUE(dialogs_.unexpected_questions.empty());
    EXPECT_TRUE(app_->ui->asadvice->toPlainText().startsWith(QStringLiteral("These limits form all groups:")))
        << app_->ui->asadvice->toPlainText().toStdString();
    // Without this, two failed reads would compare as equal and the checks below would prove
    // nothing.
    ASSERT_FALSE(posted_participants.isEmpty());
    EXPECT_EQ(content_of("PRadm01.json"), posted_participants);
    EXPECT_EQ(content_of("SEadm01.json"), posted_seasons);
    // The four files are the lists saved in SetUp: admin, SPadm01, SEadm01 and PRadm01. A fifth
    // would mean the run left something behind.
    EXPECT_EQ(QDir(documents_.filePath(QStringLiteral("Velmora/Data"))).entryList(QDir::Files).size(), 4);
}

}
