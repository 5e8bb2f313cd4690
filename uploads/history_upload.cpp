/*
 * Runs the participant history screen: showing it, clearing it, and the upload its button starts.
 * upload_participant_history loads the seasons, the members and the upload file in turn and
 * returns at the first that will not do, so the participant list is saved only after those checks
 * pass. check_history_rows judges the rows; the records it adds are merged into the participant
 * list, which is sorted and saved before the counts are shown.
 */
#include "app/MainApp.h"

#include "app/record_order.h"
#include "app/text.h"
#include "ui/Ui_MainWindow.h"
#include "uploads/history_rows.h"
#include "uploads/upload_steps.h"

#include <QApplication>

#include <algorithm>
#include <iterator>

namespace {

// Index of this screen in the tab widget. It both selects the tab and guards the upload, so it
// must follow any change in the order of the tabs.
constexpr int upload_history_screen = 11;

bool is_history_season(std::string_view season_id)
{
    return std::any_of(std::begin(history_seasons), std::end(history_seasons),
        [&](const char* history) { return season_id == history; });
}

bool names_a_history_season(const std::vector<std::string>& header)
{
    return std::any_of(header.begin(), header.end(), [](const std::string& name) { return is_history_season(name); });
}

}

void MainApp::wire_upload_history_screen()
{
    ui->pruplb1->clicked().connect([this] { upload_participant_history(); });
    connect(ui->uppsp, &Entry::focusLeft, this, [this] { _on_sponsor_focus_out(ui->uppsp, ui->uppec1, ui->uppl01); });
}

void MainApp::show_upload_participant_history_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(upload_history_screen);
    // Handles waiting events so that the newly chosen tab can be drawn before the rest of the
    // work.
    QApplication::processEvents();
    if (!reset)
        return;
    // Clearing comes first, since it empties the sponsor entry that the restore then works on.
    clear_upload_participant_history_screen();
    restore_upload_participant_history_context();
    validation_focus(ui->uppsp);
}

void MainApp::clear_upload_participant_history_screen()
{
    for (Entry* field : {ui->uppsp, ui->uppfp, ui->uppfn})
        field->set(QString());
    for (Entry* echo : {ui->uppec1, ui->uppec2, ui->uppec4, ui->uppec3})
        set_readonly_entry(echo, QString());
    clear_inline_error(ui->uppl01);
    // Must follow the loop above, which has just blanked this same entry.
    ui->uppfp->set(default_upload_folder(*this));
}

void MainApp::restore_upload_participant_history_context()
{
    restore_sponsor_key(ui->uppsp, ui->uppec1, ui->uppl01);
}

void MainApp::upload_participant_history()
{
    if (current_tab() != upload_history_screen)
        return;
    if (!sponsor_key_found(ui->uppsp, ui->uppec1))
        return;
    // The sponsor found is the one the next screen opened starts with.
    state.echo_sponsor = ui->uppsp->get();
    const QString sponsor = ui->uppsp->get();
    const RecordList seasons = open_read_season();
    if (seasons.empty()) {
        dialogs().info(QStringLiteral("No Season File"), QStringLiteral("Season file not found"));
        return;
    }
    // Counts the history seasons held under this administrator and sponsor; with 2003 absent and
    // one record for each of the others the count is 3, and the upload stops before the member
    // list is read.
    const auto history_count = std::count_if(seasons.begin(), seasons.end(), [&](const Record& season) {
        return season.get("sead") == to_std(state.User_Admin_ID) && season.get("sesp") == to_std(sponsor)
            && is_history_season(season.get("seid"));
    });
    if (history_count != 4) {
        dialogs().info(
            QStringLiteral("Prior Season needed"), QStringLiteral("Need Prior Seasons 2001, 2002, 2003, & 2004."));
        return;
    }
    const RecordList members = open_read_member();
    if (members.empty()) {
        dialogs().info(QStringLiteral("No Member File"), QStringLiteral("Member file not found"));
        validation_focus(ui->uppsp);
        return;
    }
    const std::filesystem::path file = joined_upload_path(ui->uppfp->get(), ui->uppfn->get());
    std::optional<CsvTable> table
        = read_upload_file(*this, file, {history_upload_columns, {}, {}}, ui->uppfn, "upload_participant_history");
    if (!table)
        return;
    // A file of rows without one group column would only count nothing.
    if (!table->rows.empty() && !names_a_history_season(table->header)) {
        report_error(QStringLiteral("Upload file ") + shown_path(file)
            + QStringLiteral(" has none of the group columns 2001, 2002, 2003, 2004!"));
        validation_focus(ui->uppfn);
        return;
    }
    const QString participant_file = record_file("PR");
    RecordList participants = open_read_participant();
    // The rows are moved out of the table, which is not used again, while participants is only
    // read here and stays whole for the merge below.
    UploadOutcome outcome = check_history_rows(std::move(table->rows), members, participants, upload_keys(*this, sponsor));
    show_upload_notices(*this, outcome.notices);
    // With nothing added the participant file is not written, but the counts are still shown.
    if (!outcome.added.empty()) {
        participants.insert(participants.end(), std::make_move_iterator(outcome.added.begin()),
            std::make_move_iterator(outcome.added.end()));
        // The new records were appended at the end, so the list is put back in its order before it
        // is saved.
        sort_participants(participants);
        save_list(participant_file, participants);
    }
    show_upload_counts(*this, outcome.counts, ui->uppec2, ui->uppec4, ui->uppec3);
}
