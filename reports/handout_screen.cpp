/*
 * Writes a numbered PDF handout for each group of a season and then offers them for printing one
 * by one. Writing comes first and must succeed as a whole: write_group_handouts answers the number
 * of groups only after the last file is saved, and printing starts from that number. Both parts
 * derive a file's path from the group number through handout_name, so no list of paths is passed
 * between them.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "maintenance/record_walk.h"
#include "reports/group_handouts.h"
#include "reports/report_file.h"
#include "reports/report_trace.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

#include <chrono>

namespace {

constexpr int HANDOUTS_SCREEN = 18;
// The wait after each print request, so the printer takes the handouts in group order.
constexpr std::chrono::seconds print_pause{3};

const QString report_error_title = QStringLiteral("Velmora = Report Error");

ReportKeys handouts_keys(const Ui_MainWindow& ui) { return {ui.phplbl01, ui.phpsp, ui.phpec1, ui.phpse, ui.phpec2}; }

// Uses the same name builder as the e-mail screen, which finds the files by it: group 3 gives
// "Participant_Handouts_Group_3".
QString handout_name(long long group_number) { return to_qt(handout_report_name(std::to_string(group_number))); }

}

void MainApp::show_participant_handouts_tab(bool reset)
{
    show_report_screen(HANDOUTS_SCREEN, handouts_keys(*ui), reset, &MainApp::clear_participant_handouts_screen,
        &MainApp::restore_participant_handouts_context);
}

void MainApp::clear_participant_handouts_screen() { clear_report_keys(handouts_keys(*ui)); }

void MainApp::restore_participant_handouts_context() { restore_report_keys(handouts_keys(*ui)); }

void MainApp::print_participant_handouts()
{
    if (current_tab() != HANDOUTS_SCREEN)
        return;
    // No value means a key was refused, records were missing, the user declined or a file failed;
    // nothing is offered for printing then.
    const std::optional<long long> groups = write_group_handouts(handouts_keys(*ui));
    if (!groups)
        return;
    for (long long group = 1; group <= *groups; ++group) {
        // Answering no skips this group alone, and the question for the next group follows.
        if (!dialogs().ask(QStringLiteral("Report completed. "),
                QStringLiteral("Participant Handouts prepared. Print %1, Y/N?").arg(group)))
            continue;
        const std::filesystem::path file = get_report_path(state.User_Admin_ID, handout_name(group));
        // Each request has a guard of its own, and the pause is inside it: a request that throws
        // skips the wait.
        run_guarded_report(report_error_title, "print_participant_handouts", [&] {
            report_step("the print request", [&] { shell().print(path_text(file)); });
            clock().pause(print_pause);
        });
    }
}

std::optional<long long> MainApp::write_group_handouts(const ReportKeys& keys)
{
    const std::optional<ReportSeason> season = checked_report_season(keys);
    if (!season)
        return std::nullopt;
    // The handouts list adults only: the kids file is not read.
    const std::optional<SeasonRecords> records = load_season_records(*season, false);
    if (!records)
        return std::nullopt;
    const std::string sponsor_id = to_std(season->sponsor_id);
    const std::string season_id = to_std(season->season_id);
    const RecordList seasons = open_read_season();
    // The record found belongs to the list above, so that list has to live as long as the texts
    // are being read from it.
    const Record* texts = find_record(seasons, keys_equal("sesp", sponsor_id, "seid", season_id));
    const auto text_of = [texts](const char* key) {
        // A season without a record gives empty texts, and the handouts are still written with
        // their headings.
        return texts ? to_std(to_qt(texts->get(key)).trimmed()) : std::string();
    };
    const std::string principles = text_of("segp");
    const std::string instructions = text_of("sein");
    const FamilyIndex families(records->members, records->kids);
    const HandoutRows handout = handout_rows(records->participants, families, sponsor_id, season_id);
    // Also met when the season has participants but none of their families is found, since rows
    // come from the adults of found families.
    if (handout.rows.empty()) {
        dialogs().info(QStringLiteral("Velmora"), QStringLiteral("No participants in season."));
        return std::nullopt;
    }
    // The question is put only for an implausible number: 4 families allow up to 18, so a largest
    // group of 40 asks and 18 does not.
    if (is_implausible_group_count(handout)
        && !dialogs().ask(QStringLiteral("Confirm Groups"),
            QStringLiteral("The largest group number is %1, held by %2, but the season has %3 families. "
                           "Write %1 handouts, Y/N?")
                .arg(QString::number(handout.group_count), to_qt(handout.largest_group_family),
                    QString::number(handout.family_count))))
        return std::nullopt;

    // Each group's file is drawn and saved in turn; a failure ends the run in the report error
    // box, keeping the files saved before it and the earlier file of the failing group.
    bool written = false;
    run_guarded_report(report_error_title, "print_participant_handouts", [&] {
        // Runs through every number up to the largest, so a gap still gets a file: with groups 1
        // and 3 in use, group 2 is written with an empty table.
        for (long long group = 1; group <= handout.group_count; ++group) {
            const HandoutPage page{to_std(season->sponsor_name), to_std(season->season_name), group, principles,
                instructions, group_members(handout.rows, group)};
            const std::string pdf = report_step("drawing a handout", [&] { return handout_pdf(page); });
            const std::filesystem::path file = get_report_path(state.User_Admin_ID, handout_name(group));
            report_step("saving a handout file", [&] { write_report_file(file, pdf); });
        }
        // Set as the last step, so an exception from drawing or saving leaves it false and the
        // caller prints nothing.
        written = true;
    });
    if (!written)
        return std::nullopt;
    // Can be 0 when no group text reads as a number above 0. That is still a value, and the
    // caller's loop then asks nothing.
    return handout.group_count;
}
