/*
 * Takes a sponsor and a season key, checks them one after the other, and turns them into a
 * printable sign-up sheet. A check that fails puts the focus back on its field and ends the run,
 * so drawing, saving and the print prompt are reached only with both names in hand. Wiring,
 * showing, clearing and restoring the screen all go through the one field set built by
 * signup_keys.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "app/verdict.h"
#include "reports/report_file.h"
#include "reports/report_trace.h"
#include "reports/signup_sheet.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

namespace {

// The tab's index, used to show the screen and to tell whether it is the current one.
constexpr int SIGNUP_SCREEN = 19;

const QString entry_error = QStringLiteral("Entry Error");

ReportKeys signup_keys(const Ui_MainWindow& ui) { return {ui.suplbl01, ui.supsp, ui.supec1, ui.supse, ui.supec2}; }

}

void MainApp::wire_season_signup_screen()
{
    wire_report_keys(signup_keys(*ui));
    ui->supb1->clicked().connect([this] { print_season_signup(); });
}

void MainApp::show_season_signup_tab(bool reset)
{
    show_report_screen(SIGNUP_SCREEN, signup_keys(*ui), reset, &MainApp::clear_season_signup_screen,
        &MainApp::restore_season_signup_context);
}

void MainApp::clear_season_signup_screen() { clear_report_keys(signup_keys(*ui)); }

void MainApp::restore_season_signup_context() { restore_report_keys(signup_keys(*ui)); }

// The sheet's own check: a key that is not found is emptied with its name, and each key is
// remembered as soon as it is found.
void MainApp::print_season_signup()
{
    if (current_tab() != SIGNUP_SCREEN)
        return;
    const QString sponsor_id = ui->supsp->get();
    const QString season_id = ui->supse->get();
    if (!passes(val_identifier(sponsor_id))) {
        validation_focus(ui->supsp);
        return;
    }
    const QString sponsor_name = echo_sponsor_name(sponsor_id);
    if (sponsor_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Sponsor not found"));
        ui->supsp->set(QString());
        // The old name is wiped along with the key, so no echo is left beside an empty field.
        set_readonly_entry(ui->supec1, QString());
        validation_focus(ui->supsp);
        return;
    }
    set_readonly_entry(ui->supec1, sponsor_name);
    state.echo_sponsor = sponsor_id;
    if (!passes(val_identifier(season_id))) {
        validation_focus(ui->supse);
        return;
    }
    const QString season_name = echo_season_name(sponsor_id, season_id);
    if (season_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Season not found"));
        ui->supse->set(QString());
        set_readonly_entry(ui->supec2, QString());
        validation_focus(ui->supse);
        return;
    }
    set_readonly_entry(ui->supec2, season_name);
    state.echo_season = season_id;

    // Stays empty when no season record has both ids; the first match ends the scan.
    std::string kickoff;
    for (const Record& season : open_read_season())
        if (season.get("sesp") == to_std(sponsor_id) && season.get("seid") == to_std(season_id)) {
            kickoff = season.get("sekm");
            break;
        }
    run_guarded_report(QStringLiteral("Velmora = Report Error"), "print_season_signup", [&] {
        // The PDF is complete in memory before a path is asked for, so a failure while drawing
        // comes before any write of the report. The step names go into the trace of whatever fails
        // inside them.
        const std::string pdf = report_step("drawing the sheet",
            [&] { return signup_sheet_pdf({to_std(sponsor_name), to_std(season_name), kickoff}); });
        const std::filesystem::path file = get_report_path(state.User_Admin_ID, QStringLiteral("Season_Sign_Up_Sheet"));
        report_step("saving the report file", [&] { write_report_file(file, pdf); });
        report_step("the print-or-view prompt", [&] {
            offer_report(file, QStringLiteral("Season Sign Up Sheet prepared. Print it, Y/N?"),
                QStringLiteral("Season Sign Up completed. "));
        });
    });
}
