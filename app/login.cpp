/*
 * Logs a user in against the stored administrator records and logs out again. A login first clears
 * what the previous one remembered, then loads the records and takes one of three ways: it stops
 * on a damaged file, checks the typed password against existing accounts, or, when there are none,
 * creates the two first-run accounts from the installation settings. A granted login records the
 * user and type in the shared state and opens the menu bar and the home screen.
 */
#include "app/MainApp.h"

#include "app/install_settings.h"
#include "app/record_order.h"
#include "app/text.h"
#include "ui/Ui_MainWindow.h"

namespace {

const QString admin_file = QStringLiteral("admin");

// The first-run accounts; the placeholders are for the administrator to replace.
RecordList seeded_administrators(const std::string& admin_hash, const std::string& newuser_hash, const std::string& today)
{
    return {
        Record{{"adad", "admin"}, {"adpw", admin_hash}, {"adnm", "Master Administrator"}, {"adph", ""},
            {"adem", ""}, {"adtp", "Master"}, {"addt", today}},
        Record{{"adad", "newuser"}, {"adpw", newuser_hash}, {"adnm", "New User"}, {"adph", ""}, {"adem", ""},
            {"adtp", "Sponsor"}, {"addt", today}},
    };
}

}

void MainApp::login()
{
    // These are cleared before any password is checked, so a refused login also loses the
    // remembered sponsor, season and e-mail list.
    state.echo_sponsor.clear();
    state.echo_season.clear();
    state.cur_sponsor_id.clear();
    state.cur_season_id.clear();
    state.cur_member_id.clear();
    state.SeasonName.clear();
    state.email_data.reset();
    state.email_count.reset();
    state.cur_email.reset();
    state.today = today_text();

    get_data_dir();
    const QString user = ui->tb01->get();
    const QString password = ui->tb02->get();

    LoadResult loaded = load_records(admin_file);
    // This must come before the test for an empty list: a damaged file treated as a first run
    // would be replaced by the two seeded accounts.
    if (loaded.status == LoadStatus::Corrupted) {
        dialogs().info(QStringLiteral("Data Error"), QStringLiteral("admin.json is corrupted."));
        dialogs().info(QString::fromLatin1(APP_NAME),
            QStringLiteral("Nobody can log in while the administrator file admin.json is damaged. Repair it, or "
                           "move it out of the folder %1 to start again with the first-run accounts.")
                .arg(QString::fromStdU16String(get_data_dir().u16string())));
        return;
    }

    RecordList& administrators = loaded.records;
    // Shared by the stored accounts and the first run, so both set the same state. Showing the
    // menu bar for the first time also builds it, which is when its items are connected.
    const auto granted = [this](const QString& id, const QString& type) {
        state.User_Admin_ID = id;
        state.User_Admin_TP = type;
        ui->setVisible_menubar(true);
        ui->tabWidget->setCurrentIndex(1);
    };

    if (!administrators.empty()) {
        const std::string typed_user = to_std(user);
        const std::string typed_password = to_std(password);
        // Records with another ID or a wrong password are passed over and the search goes on, so
        // the refusal below is given only after the whole list has been tried.
        for (Record& record : administrators) {
            if (record.get("adad") != typed_user)
                continue;
            const std::string_view stored = record.get("adpw");
            // An account without a password matches no typed password.
            if (stored.empty())
                continue;
            bool matches = false;
            if (PasswordHasher::is_hash(stored)) {
                matches = hasher_.verify(stored, typed_password);
            } else if (stored == typed_password) {
                // A password still stored as plain text is accepted once in that form, then
                // replaced by its hash and the whole list saved. The next login with it takes the
                // verify() branch. The view in stored must not be read after set(), which can move
                // the record's values.
                matches = true;
                record.set("adpw", hasher_.hash(typed_password));
                save_list(admin_file, administrators);
            }
            if (matches) {
                granted(user, to_qt(record.get("adtp")));
                return;
            }
        }
        dialogs().info(QString::fromLatin1(APP_NAME), QStringLiteral("Invalid Login, Try again !"));
        // Once there is an account the installation settings are no longer consulted, whatever
        // they contain.
        return;
    }

    // First run: the two accounts are created from the installation settings.
    const std::optional<PackagedSettings>& packaged = packaged_settings_;
    const InstallSettings settings = packaged ? read_install_settings_file(packaged->file_in_use())
                                              : read_install_settings(services_.program_dir);
    // Both passwords are needed before anything is saved. Until then the administrator list stays
    // empty, so the next attempt comes here again and reads the settings afresh.
    if (!settings.admin_password || !settings.newuser_password) {
        QStringList missing;
        if (!settings.admin_password)
            missing << QStringLiteral("\"admin\"");
        if (!settings.newuser_password)
            missing << QStringLiteral("\"newuser\"");
        if (packaged)
            dialogs().info(QString::fromLatin1(APP_NAME),
                QStringLiteral("This installation has no initial password for %1 that you can read, so the first-run "
                               "accounts cannot be created. Put the passwords in %2 (the system administrator finds "
                               "the initial ones in %3), then log in again.")
                    .arg(missing.join(QStringLiteral(" and ")), path_text(packaged->user_file),
                        path_text(packaged->system_file)));
        else
            dialogs().info(QString::fromLatin1(APP_NAME),
                QStringLiteral("This installation has no initial password for %1, so the first-run accounts cannot "
                               "be created. Run the setup script, or add the passwords to %2 in %3, then log in again.")
                    .arg(missing.join(QStringLiteral(" and ")), QString::fromLatin1(INSTALL_SETTINGS_FILE),
                        path_text(services_.program_dir)));
        return;
    }
    // The accounts are saved before the typed password is looked at, so they exist even when this
    // login is refused.
    save_list(admin_file,
        seeded_administrators(hasher_.hash(*settings.admin_password), hasher_.hash(*settings.newuser_password),
            to_std(state.today)));
    // Only admin is compared with the settings here; later logins go by the stored records.
    if (user == QLatin1String("admin") && to_std(password) == *settings.admin_password) {
        granted(QStringLiteral("admin"), QStringLiteral("Master"));
        return;
    }
    dialogs().info(QString::fromLatin1(APP_NAME), QStringLiteral("Invalid Login, Try again!"));
}

// The typed name and password are emptied before the login screen is shown again. The remembered
// sponsor, season and e-mail values stay in the state until the next login() clears them.
void MainApp::logout()
{
    ui->setVisible_menubar(false);
    ui->tb01->set(QString());
    ui->tb02->set(QString());
    ui->tabWidget->setCurrentIndex(0);
    dialogs().info(QStringLiteral("Velmora Management System"), QStringLiteral("You are logged out successfully"));
    ui->l01->setText(QStringLiteral("Enter User Name and Password"));
}
