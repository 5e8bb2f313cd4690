/*
 * Runs the member roster screen, from its key fields to the offer of the finished report. Printing
 * checks sponsor, status and kids choice in that order and stops at the first bad entry with the
 * focus moved to its field. Only then are the records read and the rows built; drawing, saving and
 * the prompt come last, inside run_guarded_report. Wiring, clearing and restoring share the key
 * set that member_roster_keys() builds.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "app/verdict.h"
#include "reports/member_roster.h"
#include "reports/report_file.h"
#include "reports/report_trace.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

namespace {

constexpr int MEMBER_ROSTER_SCREEN = 8;

const QString entry_error = QStringLiteral("Entry Error");

// The last two slots are null because this screen asks for no season.
ReportKeys member_roster_keys(const Ui_MainWindow& ui) { return {ui.prml01, ui.prmsp, ui.prmec01, nullptr, nullptr}; }

}

void MainApp::wire_member_roster_screen()
{
    wire_report_keys(member_roster_keys(*ui));
    ui->prtmem01->clicked().connect([this] { print_member_roster(); });
}

void MainApp::show_member_roster_tab(bool reset)
{
    show_report_screen(MEMBER_ROSTER_SCREEN, member_roster_keys(*ui), reset, &MainApp::clear_member_report_screen,
        &MainApp::restore_member_report_context);
}

void MainApp::clear_member_report_screen()
{
    clear_report_keys(member_roster_keys(*ui));
    // The two count fields are not in the key set, so they are emptied separately; restoring the
    // keys leaves them alone.
    set_readonly_entry(ui->prmec02, QString());
    set_readonly_entry(ui->prmec03, QString());
}

void MainApp::restore_member_report_context() { restore_report_keys(member_roster_keys(*ui)); }

void MainApp::print_member_roster()
{
    // A call while another tab is current does nothing.
    if (current_tab() != MEMBER_ROSTER_SCREEN)
        return;
    const QString sponsor_id = ui->prmsp->get();
    if (!passes(val_identifier(sponsor_id))) {
        validation_focus(ui->prmsp);
        return;
    }
    const QString sponsor_name = echo_sponsor_name(sponsor_id);
    if (sponsor_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Sponsor not found"));
        validation_focus(ui->prmsp);
        return;
    }
    // Name and id are stored before the other entries are checked, so they stay when the status or
    // the kids choice is then refused.
    set_readonly_entry(ui->prmec01, sponsor_name);
    state.echo_sponsor = sponsor_id;
    const QString status = ui->prmcb1->get();
    // Compared exactly, case included, so "active" is refused. "All" must reach
    // member_roster_rows() in this spelling, which it tests for to skip the status filter.
    if (status != QLatin1String("Active") && status != QLatin1String("Inactive") && status != QLatin1String("All")) {
        dialogs().info(entry_error, QStringLiteral("Invalid Activity Status"));
        validation_focus(ui->prmcb1);
        return;
    }
    const QString include = ui->prmcb2->get();
    if (include != QLatin1String("No") && include != QLatin1String("Yes")) {
        dialogs().info(entry_error, QStringLiteral("Invalid Include Kids"));
        validation_focus(ui->prmcb2);
        return;
    }
    const RecordList members = open_read_member();
    if (members.empty()) {
        dialogs().info(QStringLiteral("File Empty"), QStringLiteral("No Member records found!"));
        validation_focus(ui->prmsp);
        return;
    }
    bool include_kids = include == QLatin1String("Yes");
    RecordList kids;
    if (include_kids) {
        kids = open_read_kids();
        if (kids.empty()) {
            if (!dialogs().ask(QStringLiteral("Kids file empty. "), QStringLiteral("No Kids records found! Continue Yes/No"))) {
                validation_focus(ui->prmsp);
                return;
            }
            // Going on with an empty kids file builds the roster as if "No" had been chosen.
            include_kids = false;
        }
    }
    const MemberRoster roster = member_roster_rows(members, kids, to_std(sponsor_id), to_std(status), include_kids);
    // No family matched: the screen is shown again with reset set, and no report is drawn or
    // saved.
    if (roster.families == 0) {
        dialogs().info(QStringLiteral("Member Report"), QStringLiteral("0 members with that status!"));
        show_member_roster_tab(true);
        return;
    }

    // Drawing and saving have no box of their own in the roster's steps; their failures
    // take the same report error box as the prompt, so none goes unseen.
    const QString report_error_title = QStringLiteral("Report Error");
    run_guarded_report(report_error_title, "print_member_roster", [&] {
        const TableReport report{to_std(sponsor_name), member_roster_title(to_std(status)), member_roster_columns(),
            to_std(clock().today().toString(QStringLiteral("MM-dd-yy")))};
        const std::string pdf = report_step("drawing the roster", [&] { return table_report_pdf(report, roster.rows); });
        const std::filesystem::path file = get_report_path(state.User_Admin_ID, QStringLiteral("Member_Roster"));
        report_step("saving the report file", [&] { write_report_file(file, pdf); });
        // The counts are filled in after the saving step and before the prompt, so they show
        // whatever the user answers there.
        set_readonly_entry(ui->prmec02, QString::number(roster.families));
        set_readonly_entry(ui->prmec03, QString::number(roster.individuals));
        report_step("the print-or-view prompt", [&] {
            // The number in the question is that of families, not of persons.
            offer_report(file, QStringLiteral("Report prepared with %1 members.  Print it, Y/N?").arg(roster.families));
        });
    });
}
