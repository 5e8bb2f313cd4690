/*
 * Runs the Randomize screen: it wires the button and key fields, restores the last sponsor and
 * season, and draws new participant numbers. A run checks the sponsor, the season, its status and
 * the participant list in that order, leaving at the first failure. Only then are the numbers
 * drawn, the season stamped with today's date and both lists saved.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/text.h"
#include "maintenance/record_walk.h"
#include "season/random_number.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

namespace {
// Index of this screen in tabWidget, used both to show the tab and to check that it is current.
constexpr int randomize_screen = 12;
}

void MainApp::wire_randomize_screen()
{
    ui->prranb1->clicked().connect([this] { randomize_participants(); });
    connect(ui->rzpsp, &Entry::focusLeft, this, [this] { _on_sponsor_focus_out(ui->rzpsp, ui->rzpec1, ui->rzlbl01); });
    connect(ui->rzpse, &Entry::focusLeft, this,
        [this] { _on_season_focus_out(ui->rzpse, ui->rzpsp, ui->rzpec2, ui->rzlbl01); });
}

void MainApp::show_randomize_participants_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(randomize_screen);
    QApplication::processEvents();
    // Without a reset the tab only comes to the front, and the keys already entered stay.
    if (!reset)
        return;
    clear_randomize_participants_screen();
    restore_randomize_participants_context();
    validation_focus(ui->rzpsp);
}

void MainApp::clear_randomize_participants_screen()
{
    ui->rzpsp->set(QString());
    ui->rzpse->set(QString());
    for (Entry* echo : {ui->rzpec1, ui->rzpec2, ui->rzpec3, ui->rzpec4})
        set_readonly_entry(echo, QString());
    clear_inline_error(ui->rzlbl01);
}

void MainApp::restore_randomize_participants_context()
{
    restore_season_keys(ui->rzpsp, ui->rzpec1, ui->rzpse, ui->rzpec2, ui->rzlbl01);
}

void MainApp::randomize_participants()
{
    if (current_tab() != randomize_screen)
        return;
    // Cleared before the checks, so a rejected run leaves no date or count of an earlier one on
    // the screen.
    set_readonly_entry(ui->rzpec3, QString());
    set_readonly_entry(ui->rzpec4, QString());
    const QString sponsor = ui->rzpsp->get();
    if (!passes(val_identifier(sponsor)))
        return;
    const QString sponsor_name = echo_sponsor_name(sponsor);
    if (sponsor_name.isEmpty()) {
        report_error(QStringLiteral("Sponsor file not found!"));
        validation_focus(ui->rzpsp);
        return;
    }
    set_readonly_entry(ui->rzpec1, sponsor_name);
    const QString season = ui->rzpse->get();
    if (!passes(val_identifier(season)))
        return;
    const QString season_name = echo_season_name(sponsor, season);
    if (season_name.isEmpty()) {
        report_error(QStringLiteral("Season file not found!"));
        return;
    }
    set_readonly_entry(ui->rzpec2, season_name);
    // Remembered only once both names are found, because restoring the screen's season reads these
    // keys.
    state.echo_sponsor = sponsor;
    state.echo_season = season;

    RecordList seasons = open_read_season();
    // Points into seasons, so the list must not grow or be reordered before the date is set
    // through it.
    Record* season_record = find_record(seasons, keys_equal("sesp", to_std(sponsor), "seid", to_std(season)));
    if (!season_record)
        return;
    if (season_record->get("sest") != "Open") {
        dialogs().info(QStringLiteral("Season Status"), QStringLiteral("Season not in Open status!"));
        return;
    }
    RecordList participants = open_read_participant();
    if (participants.empty()) {
        report_error(QStringLiteral("Participant file not found!"));
        return;
    }
    const int drawn = randomize_season_participants(participants, to_std(sponsor), to_std(season), random());
    set_readonly_entry(ui->rzpec4, QString::number(drawn));
    set_readonly_entry(ui->rzpec3, state.today);
    season_record->set("serd", to_std(state.today));
    save_randomized_season(participants, seasons, [this](std::string_view kind_prefix, const RecordList& records) {
        // A string_view need not end in a null character, so a string is built for c_str; it lives
        // until the call returns.
        save_list(record_file(std::string(kind_prefix).c_str()), records);
    });
}
