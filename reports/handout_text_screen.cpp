/*
 * Lets the user edit the two handout texts kept in a season's record: guiding principles and
 * instructions. Finding a season loads its texts into the boxes and remembers its keys in state;
 * updating compares the key fields with those remembered keys, checks both texts and writes the
 * season list back. A season must therefore be found before it can be updated, and the texts are
 * saved to the season they were loaded from.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "app/verdict.h"
#include "maintenance/record_walk.h"
#include "reports/handout_text_limits.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"
#include "ui/text_count.h"

namespace {

constexpr int HANDOUT_TEXT_SCREEN = 17;

const QString entry_error = QStringLiteral("Entry Error");
const QString find_season = QStringLiteral("Find Season");

ReportKeys handout_text_keys(const Ui_MainWindow& ui) { return {ui.htplbl01, ui.htpsp, ui.htpec1, ui.htpse, ui.htpec2}; }

// The box's text as it is stored: without surrounding blanks and line breaks.
QString stored_text(const PlainText* box) { return box->QPlainTextEdit::toPlainText().trimmed(); }

}

void MainApp::show_participant_handout_text_tab(bool reset)
{
    show_report_screen(HANDOUT_TEXT_SCREEN, handout_text_keys(*ui), reset,
        &MainApp::clear_participant_handout_text_screen, &MainApp::restore_participant_handout_text_context);
}

void MainApp::clear_participant_handout_text_screen()
{
    clear_report_keys(handout_text_keys(*ui));
    ui->htpgp->setPlainText(QString());
    ui->htpin->setPlainText(QString());
    // Both counters are refreshed here so that they match the emptied boxes.
    count_handout_texts();
}

void MainApp::restore_participant_handout_text_context() { restore_report_keys(handout_text_keys(*ui)); }

void MainApp::count_handout_texts()
{
    // Counted, never cut: a stored text over its limit shows so, and Update refuses it.
    show_text_count(ui->htpgp_count, character_count(ui->htpgp->QPlainTextEdit::toPlainText()), PRINCIPLES_LIMIT);
    show_text_count(ui->htpin_count, character_count(ui->htpin->QPlainTextEdit::toPlainText()), INSTRUCTIONS_LIMIT);
}

void MainApp::find_participant_handout_text()
{
    if (current_tab() != HANDOUT_TEXT_SCREEN)
        return;
    // Each key must pass val_identifier and name a stored record, whose name fills its echo;
    // a key that names none is emptied with its echo.
    const auto key_found = [this](Entry* field, Entry* echo, const QString& name, const QString& not_found) {
        if (name.isEmpty()) {
            dialogs().info(entry_error, not_found);
            field->set(QString());
            set_readonly_entry(echo, QString());
            return validation_focus(field);
        }
        set_readonly_entry(echo, name);
        return true;
    };
    const QString sponsor_id = ui->htpsp->get();
    if (!passes(val_identifier(sponsor_id))) {
        validation_focus(ui->htpsp);
        return;
    }
    // The sponsor is settled first because the season is looked up under it; a sponsor that is not
    // found ends the search before the season field is read.
    if (!key_found(ui->htpsp, ui->htpec1, echo_sponsor_name(sponsor_id), QStringLiteral("Sponsor not found")))
        return;
    const QString season_id = ui->htpse->get();
    if (!passes(val_identifier(season_id))) {
        validation_focus(ui->htpse);
        return;
    }
    if (!key_found(ui->htpse, ui->htpec2, echo_season_name(sponsor_id, season_id), QStringLiteral("Season not found")))
        return;
    state.echo_sponsor = sponsor_id;
    state.echo_season = season_id;

    const RecordList seasons = open_read_season();
    if (seasons.empty()) {
        dialogs().info(find_season, QStringLiteral("Season file not found!"));
        return;
    }
    const Record* season = find_record(seasons, keys_equal("sesp", to_std(sponsor_id), "seid", to_std(season_id)));
    if (!season) {
        dialogs().info(find_season, QStringLiteral("Season Not Found!"));
        return;
    }
    // Remembered only once the record is found. After a search that fails earlier, these keys
    // still name the season whose texts are in the boxes, which is what the update relies on.
    state.cur_sponsor_id = sponsor_id;
    state.cur_season_id = season_id;
    ui->htpgp->setPlainText(to_qt(season->get("segp")));
    ui->htpin->setPlainText(to_qt(season->get("sein")));
    count_handout_texts();
    ui->htpgp->setFocus(Qt::OtherFocusReason);
}

void MainApp::update_participant_handout_text()
{
    if (current_tab() != HANDOUT_TEXT_SCREEN)
        return;
    const ReportKeys keys = handout_text_keys(*ui);
    // The boxes hold the texts of the season last found, and saving them under other keys would
    // overwrite another season's texts. If season 5 was found and the field now says 6, the field
    // is set back to 5 and nothing is saved.
    if (keys.sponsor_id->get() != state.cur_sponsor_id || keys.season_id->get() != state.cur_season_id) {
        dialogs().info(entry_error, QStringLiteral("Cannot change current season keys!"));
        keys.sponsor_id->set(state.cur_sponsor_id);
        keys.season_id->set(state.cur_season_id);
        validation_focus(keys.sponsor_id);
        return;
    }
    const std::optional<ReportSeason> chosen = checked_report_season(keys);
    if (!chosen)
        return;
    // Read anew at each update, so the record is changed within the list as it is stored now, not
    // as it was when the season was found.
    RecordList seasons = open_read_season();
    if (seasons.empty()) {
        dialogs().info(find_season, QStringLiteral("Season file not found!"));
        return;
    }
    // Points into the list above, so setting the texts changes the list that is saved. Nothing may
    // be added to or removed from the list while the pointer is in use.
    Record* season
        = find_record(seasons, keys_equal("sesp", to_std(chosen->sponsor_id), "seid", to_std(chosen->season_id)));
    if (!season) {
        dialogs().info(find_season, QStringLiteral("Season Not Found!"));
        return;
    }
    // Holds what differs between the two texts, so that the blank test, the length test and the
    // storing treat both alike.
    const struct {
        PlainText* box;
        const char* key;
        QString name;
        int limit;
    } texts[] = {
        {ui->htpgp, "segp", QStringLiteral("Guiding Principles"), PRINCIPLES_LIMIT},
        {ui->htpin, "sein", QStringLiteral("Handout Instructions"), INSTRUCTIONS_LIMIT},
    };
    for (const auto& text : texts) {
        // The trimmed text is tested, so a box holding nothing but blanks or line breaks is
        // refused as well.
        if (stored_text(text.box).isEmpty()) {
            dialogs().info(entry_error, text.name + QStringLiteral(" cannot be blank"));
            return;
        }
    }
    // The boxes cut what is typed beyond the limit, but a pasted or stored text can be longer.
    for (const auto& text : texts) {
        // Measured on the trimmed text, unlike the counters, which take the box as it is: 250
        // letters and a trailing line break are counted as 251 on screen but fit the limit of 250
        // here.
        if (character_count(stored_text(text.box)) > text.limit) {
            dialogs().info(entry_error,
                QStringLiteral("%1 cannot be longer than %2 characters").arg(text.name).arg(text.limit));
            validation_focus(text.box);
            return;
        }
    }
    // Comes after both tests have passed for both texts, so a refused text leaves the other one
    // unstored too.
    for (const auto& text : texts)
        season->set(text.key, to_std(stored_text(text.box)));
    // The whole season list is written back, which is why the record was changed in place and the
    // other seasons were kept in it.
    save_list(record_file("SE"), seasons);
    dialogs().info(QStringLiteral("Handout text updated"), QStringLiteral("Confirming handout instructions updated!"));
}
