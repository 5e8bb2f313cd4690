/*
 * Runs the screen that turns a sponsor's members into the participants of one season. The button
 * handler first checks the keys, the season's status and its group composition, then loads the
 * files; a check that fails returns before anything is saved. After that the work goes in two
 * saved steps on one list in memory: the season's old participants are purged, and after two
 * questions the new ones are merged into what the purge left. The merge therefore depends on the
 * purge having run first.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/record_order.h"
#include "app/text.h"
#include "maintenance/record_walk.h"
#include "season/season_participants.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

namespace {

constexpr int create_participants_screen = 10;
const QString entry_error = QStringLiteral("Entry Error");

void show_counts(MainApp& app, const SeasonParticipants& made)
{
    app.set_readonly_entry(app.ui->crpec4, QString::number(made.inactive));
    app.set_readonly_entry(app.ui->crpec5, QString::number(made.adults));
    app.set_readonly_entry(app.ui->crpec6, QString::number(made.youth));
}

}

void MainApp::wire_create_participants_screen()
{
    ui->prselb1->clicked().connect([this] { create_participant_data(); });
    connect(ui->crpsp, &Entry::focusLeft, this, [this] { _on_sponsor_focus_out(ui->crpsp, ui->crpec1, ui->crplbl01); });
    connect(ui->crpse, &Entry::focusLeft, this,
        [this] { _on_season_focus_out(ui->crpse, ui->crpsp, ui->crpec2, ui->crplbl01); });
}

// Without reset the page only comes to the front, with its entries as they stand. With reset the
// clearing must come before the restoring, or it would wipe the keys just put back.
void MainApp::show_create_participants_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(create_participants_screen);
    QApplication::processEvents();
    if (!reset)
        return;
    clear_create_participants_screen();
    restore_create_participants_context();
    validation_focus(ui->crpsp);
}

void MainApp::clear_create_participants_screen()
{
    ui->crpsp->set(QString());
    ui->crpse->set(QString());
    for (Entry* echo : {ui->crpec1, ui->crpec2, ui->crpec3, ui->crpec4, ui->crpec5, ui->crpec6, ui->crpec7, ui->crpec8,
             ui->crpec9})
        set_readonly_entry(echo, QString());
    clear_inline_error(ui->crplbl01);
}

void MainApp::restore_create_participants_context()
{
    restore_season_keys(ui->crpsp, ui->crpec1, ui->crpse, ui->crpec2, ui->crplbl01);
}

void MainApp::create_participant_data()
{
    // The entries read below belong to this page, so a click while another tab is current does
    // nothing.
    if (current_tab() != create_participants_screen)
        return;
    if (!sponsor_key_found(ui->crpsp, ui->crpec1))
        return;
    const QString sponsor = ui->crpsp->get();
    const QString season = ui->crpse->get();
    if (!passes(val_identifier(season))) {
        validation_focus(ui->crpse);
        return;
    }
    const QString season_name = echo_season_name(sponsor, season);
    // An empty name stands for a season that was not found. The screen state further down is set
    // only after this, so it never holds a season that failed here.
    if (season_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Season not found"));
        validation_focus(ui->crpse);
        return;
    }
    set_readonly_entry(ui->crpec2, season_name);
    state.echo_sponsor = sponsor;
    state.echo_season = season;

    const RecordList seasons = open_read_season();
    const Record* season_record = find_record(seasons, keys_equal("sesp", to_std(sponsor), "seid", to_std(season)));
    if (!season_record)
        return;
    set_readonly_entry(ui->crpec7, to_qt(season_record->get("sekm")));
    set_readonly_entry(ui->crpec8, to_qt(season_record->get("sest")));
    // Only the exact text Open lets the run go on. The status is put on the screen first, so the
    // user can see the value that stopped it.
    if (season_record->get("sest") != "Open") {
        dialogs().info(QStringLiteral("Season Status"), QStringLiteral("Season not in Open status!"));
        return;
    }
    set_readonly_entry(ui->crpec9, to_qt(season_record->get("segc")));
    const int composition = composition_code(season_record->get("segc"));
    if (composition == 0) {
        dialogs().info(entry_error, QStringLiteral("Group Composition selection error!"));
        return;
    }

    // A damaged kids or participant file stops the run before anything is saved, so the
    // family counts are never made without the kids and the file is never saved over.
    RecordList kids;
    // For a composition that does not count kids the list stays empty and the kids file is not
    // read, so damage in that file does not stop such a run.
    if (composition_counts_kids(composition)) {
        std::optional<RecordList> loaded = load_intact_list(record_file("KD"));
        if (!loaded)
            return;
        kids = std::move(*loaded);
    }
    const RecordList members = open_read_member();
    // Tested ahead of the purge: with no members there would be nothing to put in place of the
    // purged participants.
    if (members.empty()) {
        dialogs().info(QStringLiteral("No Member File"), QStringLiteral("Member file not found"));
        validation_focus(ui->crpse);
        return;
    }

    const QString file = record_file("PR");
    std::optional<RecordList> participants = load_intact_list(file);
    if (!participants)
        return;
    const std::string admin_id = to_std(state.User_Admin_ID);
    const std::size_t purged =
        purge_season_participants(*participants, admin_id, to_std(sponsor), to_std(season));
    set_readonly_entry(ui->crpec3, QString::number(purged));
    save_list(file, *participants);
    // The purge is saved before this question, so a no ends the run without bringing the purged
    // participants back.
    if (!dialogs().ask(QStringLiteral("Participant Purge"), QStringLiteral("Participant purge is complete, conintue?"))) {
        validation_focus(ui->crpse);
        return;
    }

    // The purged list just saved is the file's content, so it serves as the second load.
    SeasonParticipants made = make_season_participants(members, kids,
        {.admin_id = admin_id,
            .sponsor_id = to_std(sponsor),
            .season_id = to_std(season),
            .composition = composition,
            .today = to_std(state.today)});
    // Shown before the question, so they stand also after a no.
    show_counts(*this, made);
    // Inactive members are shown but not part of the total. With 30 adults and 12 youth the
    // question names 42; with a total of 0 nothing is asked and the file stays as the purge left
    // it.
    const int total = made.adults + made.youth;
    if (total > 0
        && dialogs().ask(QStringLiteral("Create Participants"),
            QStringLiteral("There are %1 active Members to make Participants, conintue?").arg(total))) {
        // The purge left the list in its order.
        merge_participants(*participants, std::move(made.records));
        save_list(file, *participants);
    }
}
