/*
 * Runs the name roster and group roster screens, which have their own tab numbers and key fields
 * but share one printing routine. Each print method checks that its tab is current, then hands its
 * keys and a by_group flag to print_participant_roster(). That routine checks the season, loads
 * the records, builds the rows, draws, saves and prompts, each step relying on the ones before it.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "reports/participant_rosters.h"
#include "reports/report_file.h"
#include "reports/report_trace.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

namespace {

// Each number both shows its screen and guards its print method, so the two uses must agree, or
// the button would do nothing.
constexpr int NAME_ROSTER_SCREEN = 14;
constexpr int GROUP_ROSTER_SCREEN = 15;

const QString report_error_title = QStringLiteral("Velmora = Report Error");

// Wiring, clearing, restoring and printing all get their fields from these two functions, so a
// changed widget needs changing only here.
ReportKeys name_roster_keys(const Ui_MainWindow& ui) { return {ui.nmplbl01, ui.nmpsp, ui.nmpec1, ui.nmpse, ui.nmpec2}; }
ReportKeys group_roster_keys(const Ui_MainWindow& ui) { return {ui.gpplbl01, ui.gppsp, ui.gppec1, ui.gppse, ui.gppec2}; }

}

void MainApp::wire_participant_roster_screens()
{
    wire_report_keys(name_roster_keys(*ui));
    wire_report_keys(group_roster_keys(*ui));
    ui->pnmrb1->clicked().connect([this] { print_participant_name_roster(); });
    ui->pgprb1->clicked().connect([this] { print_participant_group_roster(); });
}

void MainApp::show_participant_name_roster_tab(bool reset)
{
    // Clear and restore go along as member pointers, which leaves it to show_report_screen() when
    // they run.
    show_report_screen(NAME_ROSTER_SCREEN, name_roster_keys(*ui), reset, &MainApp::clear_participant_name_roster_screen,
        &MainApp::restore_participant_name_roster_context);
}

void MainApp::clear_participant_name_roster_screen() { clear_report_keys(name_roster_keys(*ui)); }

void MainApp::restore_participant_name_roster_context() { restore_report_keys(name_roster_keys(*ui)); }

void MainApp::print_participant_name_roster()
{
    // The tab test sits here because the shared routine does not know which screen called it.
    if (current_tab() == NAME_ROSTER_SCREEN)
        print_participant_roster(name_roster_keys(*ui), false);
}

void MainApp::show_participant_group_roster_tab(bool reset)
{
    show_report_screen(GROUP_ROSTER_SCREEN, group_roster_keys(*ui), reset,
        &MainApp::clear_participant_group_roster_screen, &MainApp::restore_participant_group_roster_context);
}

void MainApp::clear_participant_group_roster_screen() { clear_report_keys(group_roster_keys(*ui)); }

void MainApp::restore_participant_group_roster_context() { restore_report_keys(group_roster_keys(*ui)); }

void MainApp::print_participant_group_roster()
{
    if (current_tab() == GROUP_ROSTER_SCREEN)
        print_participant_roster(group_roster_keys(*ui), true);
}

// by_group selects the operation name, row builder, title, columns and file name. These choices
// must follow the same flag, so that rows, headings and file belong to one roster.
void MainApp::print_participant_roster(const ReportKeys& keys, bool by_group)
{
    const char* operation = by_group ? "print_participant_group_roster" : "print_participant_name_roster";
    run_guarded_report(report_error_title, operation, [&] {
        const std::optional<ReportSeason> season
            = report_step("the sponsor and season check", [&] { return checked_report_season(keys); });
        // Without a checked season the job ends here, before any records are loaded; without
        // records it ends just below, before any rows are built.
        if (!season)
            return;
        const std::optional<SeasonRecords> records
            = report_step("loading the records", [&] { return load_season_records(*season); });
        if (!records)
            return;
        const std::string sponsor_id = to_std(season->sponsor_id);
        const std::string season_id = to_std(season->season_id);
        const RosterRows roster = report_step("building the rows", [&] {
            const FamilyIndex families(records->members, records->kids);
            const RosterSeason chosen{sponsor_id, season_id, records->composition};
            RosterRows rows = by_group ? group_roster_rows(records->participants, families, chosen)
                                       : name_roster_rows(records->participants, families, chosen);
            // Throwing here keeps an empty report from being drawn or saved. The group roster also
            // gets here when the season has participants but none with a group, since it leaves
            // those out.
            if (rows.rows.empty())
                throw ReportFailure("No participants found for this season");
            return rows;
        });
        const TableReport report{to_std(season->sponsor_name), roster_title(by_group ? "Group" : "Name", season_id),
            by_group ? group_roster_columns() : name_roster_columns(), to_std(state.today)};
        const std::string pdf = report_step("drawing the roster", [&] { return table_report_pdf(report, roster.rows); });
        const QString report_name = by_group ? QStringLiteral("Participant_Group_Roster")
                                             : QStringLiteral("Participant_Name_Roster");
        const std::filesystem::path file = get_report_path(state.User_Admin_ID, report_name);
        // The file is written before offer_report() is given its path.
        report_step("saving the report file", [&] { write_report_file(file, pdf); });
        report_step("the print-or-view prompt", [&] {
            // individuals counts person rows only; the size of roster.rows would include the blank
            // separators.
            offer_report(file,
                QStringLiteral("Report prepared with %1 participants.  Print it, Y/N?").arg(roster.individuals));
        });
    });
}
