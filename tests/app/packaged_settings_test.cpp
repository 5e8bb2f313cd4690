/*
 * Runs the main window through a first login to see which settings file supplies the initial
 * account passwords. The fixture builds the window over temporary home, system and program
 * folders, and each test writes its settings files before it logs in. The outcome is read from the
 * current tab, the last recorded message box and the presence of the admin file on disk.
 */
#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "app/text.h"
#include "ui/Ui_MainWindow.h"

#include "temp_folder.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// A packaged program's first login: the user's own settings file, else the system's.
class PackagedFirstLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These paths are only named here; a test that wants a file writes it, so by default
        // neither exists.
        settings = PackagedSettings{home.path() / ".config" / "Velmora" / INSTALL_SETTINGS_FILE,
            system.path() / INSTALL_SETTINGS_FILE};
        // Pictures and a setup-script file in the program's folder play no part here.
        write_file(program.path() / INSTALL_SETTINGS_FILE, "admin=Build-Pw1\nnewuser=Build-Pw2\n");
        app = std::make_unique<MainApp>(MainAppServices{dialogs, shell, clock, random, program.path(),
                                            home.path() / "Documents", PasswordHasher::Cost::Minimum, [] {}},
            settings);
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }

    // Fills the two login fields and calls the login handler directly. Tab 1 being current
    // afterwards is what counts as success, so a refused login must leave another tab showing.
    bool login(const char* user, const char* password)
    {
        app->ui->tb01->set(QString::fromLatin1(user));
        app->ui->tb02->set(QString::fromLatin1(password));
        app->login();
        return app->current_tab() == 1;
    }

    QString last_box() const { return dialogs.boxes.empty() ? QString() : dialogs.boxes.back().text; }
    bool admin_file_exists() const
    {
        return std::filesystem::exists(home.path() / "Documents" / "Velmora" / "Data" / "admin.json");
    }

    TempFolder home;
    TempFolder system;
    TempFolder program;
    PackagedSettings settings;
    RecordingDialogs dialogs;
    RecordingShell shell;
    FixedClock clock{QDate(2026, 3, 15)};
    std::mt19937_64 random{20260315};
    // Declared last and so destroyed first, while the folders and recorders it was built with
    // still exist.
    std::unique_ptr<MainApp> app;
};

TEST_F(PackagedFirstLogin, TheSystemFileSeedsTheAccounts)
{
    write_file(settings.system_file, "[initial-passwords]\nadmin=Sys-Pw1\nnewuser=Sys-Pw2\n");
    EXPECT_FALSE(login("admin", "Build-Pw1"));
    EXPECT_TRUE(login("admin", "Sys-Pw1"));
}

TEST_F(PackagedFirstLogin, TheUsersOwnFileTakesPrecedence)
{
    write_file(settings.system_file, "admin=Sys-Pw1\nnewuser=Sys-Pw2\n");
    write_file(settings.user_file, "admin=User-Pw1\nnewuser=User-Pw2\n");
    // Had the system's file been used or merged in, this password would have been accepted.
    EXPECT_FALSE(login("admin", "Sys-Pw1"));
    EXPECT_EQ(last_box(), QStringLiteral("Invalid Login, Try again!"));
    EXPECT_TRUE(login("admin", "User-Pw1"));
}

// The user's file is taken whole: a password it lacks is not borrowed from the system's.
TEST_F(PackagedFirstLogin, AUsersFileWithoutAPasswordTellsWhereItGoes)
{
    write_file(settings.system_file, "admin=Sys-Pw1\nnewuser=Sys-Pw2\n");
    write_file(settings.user_file, "admin=User-Pw1\n");
    EXPECT_FALSE(login("admin", "User-Pw1"));
    EXPECT_EQ(last_box(),
        QStringLiteral("This installation has no initial password for \"newuser\" that you can read, so the first-run "
                       "accounts cannot be created. Put the passwords in %1 (the system administrator finds the "
                       "initial ones in %2), then log in again.")
            .arg(path_text(settings.user_file), path_text(settings.system_file)));
    // The admin password was available, yet no admin file appears: one missing password stops the
    // creation of the accounts as a whole.
    EXPECT_FALSE(admin_file_exists());
}

TEST_F(PackagedFirstLogin, NoSettingsAtAllCreatesNoAccounts)
{
    EXPECT_FALSE(login("admin", "Build-Pw1"));
    // With both passwords missing the message joins the two names; only its beginning is compared,
    // since the settings paths follow.
    EXPECT_TRUE(last_box().startsWith(
        QStringLiteral("This installation has no initial password for \"admin\" and \"newuser\" that you can read")));
    EXPECT_FALSE(admin_file_exists());
}

}
