/*
 * Logs an administrator in on one day, moves the clock to the next, then adds or updates an
 * administrator and reads the stamp back from the stored list. Login and change must fall on
 * different days, or a stamp taken from the login date would pass unnoticed.
 */
#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "ui/Ui_MainWindow.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace {

// A clock whose date moves on while the program runs, as it does past midnight.
class MovingClock : public Clock {
public:
    QDate today() const override { return date; }
    QDateTime now() const override { return QDateTime(date, QTime(23, 59)); }
    // Returns at once, so pauses cost the tests no time.
    void pause(std::chrono::milliseconds) override {}
    QDate date{2026, 3, 15};
};

// The administrator stamp is the date of the Add or Update itself, not the login date.
class AdministratorDate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Written before the window is made, with the accounts the tests rely on: "admin" logs in,
        // and "newuser" is the one updated later.
        std::ofstream(program_dir.filePath(QStringLiteral("velmora-install.ini")).toStdString())
            << "admin=Start-Pw1\nnewuser=Other-Pw2\n";
        app = std::make_unique<MainApp>(MainAppServices{dialogs, shell, clock, random,
            program_dir.path().toStdString(), documents_dir.path().toStdString(), PasswordHasher::Cost::Minimum, [] {}});
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        app->ui->tb01->set(QStringLiteral("admin"));
        app->ui->tb02->set(QStringLiteral("Start-Pw1"));
        app->login();
        // Stops here if the login failed, before the later steps can fail for a misleading reason.
        ASSERT_EQ(app->current_tab(), 1);
        app->show_administrator_tab();
        // From here the clock says the 16th, while the login took place on the 15th.
        clock.date = QDate(2026, 3, 16);
    }

    void fill(const QString& id)
    {
        app->ui->addat01->set(id);
        app->ui->addat02->set(QStringLiteral("New-Pw3"));
        app->ui->addat03->set(QStringLiteral("Ann Lee"));
    }

    std::string stamp_of(const std::string& id)
    {
        for (const Record& record : app->load_list(QStringLiteral("admin")))
            if (record.get("adad") == id)
                return std::string(record.get("addt"));
        // Tells a missing record apart from one whose stamp is empty.
        return "(no record)";
    }

    RecordingDialogs dialogs;
    RecordingShell shell;
    MovingClock clock;
    std::mt19937_64 random{1};
    QTemporaryDir program_dir;
    QTemporaryDir documents_dir;
    std::unique_ptr<MainApp> app;
};

TEST_F(AdministratorDate, AddStampsTheCurrentDate)
{
    fill(QStringLiteral("adm02"));
    app->add_admin_data();
    // The date kept in the program's state stays that of the login, so the stamp cannot have come
    // from there.
    EXPECT_EQ(app->state.today, QStringLiteral("2026-03-15"));
    EXPECT_EQ(stamp_of("adm02"), "2026-03-16");
}

TEST_F(AdministratorDate, UpdateStampsTheCurrentDate)
{
    fill(QStringLiteral("newuser"));
    app->update_admin_data();
    // Confirms that the update went through before its stamp is judged.
    ASSERT_EQ(dialogs.boxes.back().text, QStringLiteral("Administrator updated successfully!"));
    EXPECT_EQ(stamp_of("newuser"), "2026-03-16");
}

}
