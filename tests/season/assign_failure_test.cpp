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

// Answers yes to every question; just before answering the end question it runs a step
// that spoils one of the files the assignment is about to write.
class SpoilingDialogs : public RecordingDialogs {
public:
    std::function<void()> before_end_answer;

    bool ask(const QString& title, const QString& text) override
    {
        if (title == QLatin1String("End of assignments ") && before_end_answer)
            before_end_answer();
        queue_answer(true);
        return RecordingDialogs::ask(title, text);
    }
};

class AssignFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        app_ = std::make_unique<MainApp>(MainAppServices{dialogs_, shell_, clock_, random_, program_.path().toStdU16String(),
            documents_.path().toStdU16String(), PasswordHasher::Cost::Minimum, [] {}});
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
        for (const char* name : {"Adams", "Baker", "Clark"})
            participants.push_back({{"prad", "adm01"}, {"prsp", "FBC"}, {"prse", "2006"}, {"prsn", name},
                {"prgc", "Routine"}, {"prrn", "100000"}, {"prgp", ""}, {"prfn", "2"}, {"prp1", ""}, {"prp2", ""},
                {"prp3", ""}, {"prp4", ""}, {"prdt", "2026-03-01"}});
        app_->save_list(QStringLiteral("PRadm01"), participants);
        app_->ui->tb01->set(QStringLiteral("adm01"));
        app_->ui->tb02->set(QStringLiteral("Assign-Pw1"));
        app_->login();
        ASSERT_EQ(app_->current_tab(), 1);
        app_->show_assign_participants_tab();
        app_->ui->aspsp->set(QStringLiteral("FBC"));
        app_->ui->aspse->set(QStringLiteral("2006"));
        app_->ui->aspmf->set(QStringLiteral("3"));
        app_->ui->aspms->set(QStringLiteral("16"));
    }

    QString data_file(const char* name) const { return documents_.filePath(QStringLiteral("Velmora/Data/")) + QLatin1String(name); }

    QByteArray content_of(const char* name) const
    {
        QFile file(data_file(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const char* name, const QByteArray& content) const
    {
        QFile file(data_file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    const RecordedBox& last_box() const { return dialogs_.boxes.back(); }

    SpoilingDialogs dialogs_;
    RecordingShell shell_;
    FixedClock clock_{QDate(2026, 3, 15)};
    std::mt19937_64 random_{1};
    QTemporaryDir program_;
    QTemporaryDir documents_;
    std::unique_ptr<MainApp> app_;
};

TEST_F(AssignFailure, ASeasonFileThatCannotBeReadAtTheEndKeepsTheSavedGroupsAndTheFile)
{
    const QByteArray spoiled = R"({"sead": "adm01"})";
    dialogs_.before_end_answer = [&] { write("SEadm01.json", spoiled); };
    app_->assign_participants();

    ASSERT_EQ(last_box().kind, RecordedBox::Kind::Error);
    EXPECT_EQ(last_box().title, QStringLiteral("Velmora = Assign Error"));
    const QStringList lines = last_box().text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("An error occurred assignment of participant groups:"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(lines[2].contains(QStringLiteral("SEadm01.json"))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("See details for the full tracback."));
    EXPECT_TRUE(last_box().detail.contains(QStringLiteral("season file"))) << last_box().detail.toStdString();
    EXPECT_TRUE(last_box().detail.contains(lines[2]));

    EXPECT_EQ(content_of("SEadm01.json"), spoiled);
    const RecordList participants = app_->load_list(QStringLiteral("PRadm01"));
    ASSERT_EQ(participants.size(), 3u);
    EXPECT_EQ(participants[0].get("prgp"), "1");
    EXPECT_EQ(app_->ui->aspec4->text(), QStringLiteral("1"));
}

TEST_F(AssignFailure, AParticipantFileThatCannotBeWrittenLeavesNoResultAndNoDate)
{
    dialogs_.before_end_answer = [&] {
        // A folder stands where the participant file was, so it cannot be replaced.
        QFile::remove(data_file("PRadm01.json"));
        QDir().mkpath(data_file("PRadm01.json") + QStringLiteral("/inside"));
    };
    app_->assign_participants();

    ASSERT_EQ(last_box().kind, RecordedBox::Kind::Error);
    EXPECT_EQ(last_box().title, QStringLiteral("Velmora = Assign Error"));
    EXPECT_TRUE(last_box().detail.contains(QStringLiteral("participant file"))) << last_box().detail.toStdString();
    EXPECT_EQ(app_->ui->aspec3->text(), QString());
    EXPECT_EQ(app_->ui->aspec4->text(), QString());
    EXPECT_EQ(app_->load_list(QStringLiteral("SEadm01")).front().get("sega"), "");
}

}
