/*
 * Runs the name tag screen: it wires the fields and the button, and a click turns the entered
 * season into a saved PDF that is offered for printing. The job runs inside run_guarded_report as
 * a chain of steps, each using earlier results: check, load, build, draw, save, prompt. The first
 * two can come back empty, which ends the job before anything is drawn.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "reports/name_tags.h"
#include "reports/report_file.h"
#include "reports/report_trace.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

namespace {

constexpr int NAME_TAGS_SCREEN = 16;

ReportKeys name_tag_keys(const Ui_MainWindow& ui) { return {ui.tgplbl01, ui.tgpsp, ui.tgpec1, ui.tgpse, ui.tgpec2}; }

}

void MainApp::wire_name_tags_screen()
{
    wire_report_keys(name_tag_keys(*ui));
    ui->tgpb1->clicked().connect([this] { print_participant_name_tags(); });
}

void MainApp::show_participant_name_tags_tab(bool reset)
{
    show_report_screen(NAME_TAGS_SCREEN, name_tag_keys(*ui), reset, &MainApp::clear_participant_name_tags_screen,
        &MainApp::restore_participant_name_tags_context);
}

void MainApp::clear_participant_name_tags_screen() { clear_report_keys(name_tag_keys(*ui)); }

void MainApp::restore_participant_name_tags_context() { restore_report_keys(name_tag_keys(*ui)); }

void MainApp::print_participant_name_tags()
{
    if (current_tab() != NAME_TAGS_SCREEN)
        return;
    run_guarded_report(QStringLiteral("Velmora = Report Error"), "print_participant_name_tags", [&] {
        // Any entry other than "Yes" counts as no. The choice is used twice, for loading the
        // records and for building the tags.
        const bool kids_asked = ui->tgpkd->get() == QLatin1String("Yes");
        const std::optional<ReportSeason> season
            = report_step("the sponsor and season check", [&] { return checked_report_season(name_tag_keys(*ui)); });
        if (!season)
            return;
        const std::optional<SeasonRecords> records = report_step(
            "loading the records", [&] { return load_season_records(*season, kids_asked); });
        if (!records)
            return;
        // TagSeason holds only views, so these strings must outlive the name_tags() call. The tags
        // own their text and do not depend on them afterwards.
        const std::string sponsor_id = to_std(season->sponsor_id);
        const std::string season_id = to_std(season->season_id);
        const std::string sponsor_name = to_std(season->sponsor_name);
        const std::string season_name = to_std(season->season_name);
        // Kids are requested only when they were asked for and the loaded kids list has records;
        // name_tags() then also checks the composition.
        const std::vector<NameTag> tags = report_step("building the tags", [&] {
            const FamilyIndex families(records->members, records->kids);
            return name_tags(records->participants, families,
                {sponsor_id, season_id, records->composition, sponsor_name, season_name},
                kids_asked && !records->kids.empty());
        });
        const std::string pdf = report_step("drawing the tags", [&] { return name_tags_pdf(tags); });
        const std::filesystem::path file = get_report_path(state.User_Admin_ID, QStringLiteral("Participant_Name_Tag"));
        report_step("saving the report file", [&] { write_report_file(file, pdf); });
        report_step("the print-or-view prompt", [&] {
            // The number is that of tags, so a family with two adults and one kid adds three.
            offer_report(file,
                QStringLiteral("Name tags prepared with %1 participants.  Print it, Y/N?").arg(tags.size()));
        });
    });
}
