/*
 * Brings up a real MainApp for benchmarks: settings file, window, administrator record, login,
 * then the sponsor record. A window that does not appear or a login that fails throws.
 */
#include "bench/support/logged_in_window.h"

#include "ui/Ui_MainWindow.h"

#include <QTest>

#include <fstream>
#include <stdexcept>

LoggedInWindow::LoggedInWindow()
{
    // The unnamed stream is closed at the end of this statement, so the settings are written
    // before MainApp is built.
    std::ofstream(program_dir_.filePath(QStringLiteral("velmora-install.ini")).toStdString())
        << "admin=Start-Pw1\nnewuser=Other-Pw2\n";
    app_ = std::make_unique<MainApp>(MainAppServices{dialogs_, shell_, clock_, random_,
        program_dir_.path().toStdString(), documents_dir_.path().toStdString(), PasswordHasher::Cost::Minimum, [] {}});
    app_->show();
    if (!QTest::qWaitForWindowExposed(app_.get()))
        throw std::runtime_error("the window was not shown");
    // The login below types this record's ID and password, so the record must be saved first.
    app_->save_list(QStringLiteral("admin"),
        {Record{{"adad", "adm01"}, {"adpw", "Bench-Pw1"}, {"adnm", "Bench Admin"}, {"adph", ""}, {"adem", ""},
            {"adtp", "Sponsor"}, {"addt", "2026-01-10"}}});
    app_->ui->tb01->set(QStringLiteral("adm01"));
    app_->ui->tb02->set(QStringLiteral("Bench-Pw1"));
    app_->login();
    if (app_->current_tab() != 1)
        throw std::runtime_error("the login failed");
    app_->save_list(QStringLiteral("SPadm01"),
        {Record{{"spad", "adm01"}, {"spsp", "SP01"}, {"spnm", "First Church"}, {"spln", ""}, {"spph", ""}, {"spem", ""},
            {"spdt", "2026-01-10"}}});
}
