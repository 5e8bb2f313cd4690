/*
 * Handles the buttons of the participant screen: each handler checks what is typed, loads the
 * participant list, shows or changes one record and, after a change, writes the whole list back.
 * The screen fields and the current keys in the login state work as a pair. Add, Find and the walk
 * set those keys, and Update runs only while the typed keys still equal them. Sponsor is checked
 * before season throughout, because a season is looked up under its sponsor.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/record_order.h"
#include "app/text.h"
#include "maintenance/record_walk.h"
#include "season/participant_records.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

namespace {

constexpr int participant_screen = 9;
const QString entry_error = QStringLiteral("Entry Error");

// A participant is identified by its sponsor, season and family sort name.
RecordMatch same_participant(const QString& sponsor, const QString& season, const QString& sort_name)
{
    // The keys are converted once and held by value, so the matcher stays valid after the caller's
    // strings are gone and does no conversion per record.
    return [sponsor = to_std(sponsor), season = to_std(season), sort_name = to_std(sort_name)](const Record& record) {
        return record.get("prsp") == sponsor && record.get("prse") == season && record.get("prsn") == sort_name;
    };
}

RecordMatch in_season(const QString& sponsor, const QString& season)
{
    return keys_equal("prsp", to_std(sponsor), "prse", to_std(season));
}

// The Season ID check of Add, Find and the record walk: the ID must pass val_identifier and
// name a season of the typed sponsor, whose name then fills the echo. A season not found is
// emptied from the screen by Add only.
bool season_key_found(MainApp& app, bool empty_when_not_found)
{
    Ui_MainWindow& ui = *app.ui;
    const QString season = ui.prad02->get();
    if (!passes(app.val_identifier(season)))
        return app.validation_focus(ui.prad02);
    // An empty name is taken as not found. The lookup relies on the sponsor in prad01, so callers
    // run sponsor_key_found first.
    const QString name = app.echo_season_name(ui.prad01->get(), season);
    if (name.isEmpty()) {
        app.dialogs().info(entry_error, QStringLiteral("Season not found"));
        if (empty_when_not_found) {
            ui.prad02->set(QString());
            app.set_readonly_entry(ui.prec02, QString());
        }
        return app.validation_focus(ui.prad02);
    }
    app.set_readonly_entry(ui.prec02, name);
    return true;
}

// Random Number, Season Group and Family Members must be digits or blank, in that order.
bool participant_values_valid(MainApp& app)
{
    // The loop stops at the first bad field, so one field at a time is refused and gets the focus.
    for (Entry* field : {app.ui->prad04, app.ui->prad05, app.ui->prad06})
        if (!passes(app.val_must_be_digits_or_blank(field->get())))
            return app.validation_focus(field);
    return true;
}

// Member Name 1 to 3 show the family's names, or are emptied when there are none.
void show_member_names(MainApp& app, const QStringList& names)
{
    Entry* const echoes[] = {app.ui->prec03, app.ui->prec04, app.ui->prec05};
    // The list must be empty or hold at least three names; a shorter one would be indexed past its
    // end. Missing second or third names are passed as empty texts.
    for (int i = 0; i < 3; ++i)
        app.set_readonly_entry(echoes[i], names.isEmpty() ? QString() : names[i]);
}

// The participant becomes the current record, its sponsor and season the remembered ones.
void make_current(LoginState& state, const QString& sponsor, const QString& season, const QString& sort_name)
{
    // Update compares the screen with the three cur_ keys. The echo_ pair is kept apart, so
    // clear_current_keys can drop the current record while the last sponsor and season stay
    // remembered.
    state.cur_sponsor_id = sponsor;
    state.cur_season_id = season;
    state.cur_member_id = sort_name;
    state.echo_sponsor = sponsor;
    state.echo_season = season;
}

// Shows a participant found or walked to and makes it the current record; answers whether
// its member family was found for the names.
bool show_participant(MainApp& app, const Record& participant)
{
    // The keys come from the record, not the screen. After a Find on "Smi" that hits "Smith", both
    // prad03 and cur_member_id hold "Smith", which lets a following Update pass its key test. The
    // sponsor and season fields are not written, since callers pass a record that already matches
    // them. An answer of false still leaves the record shown and current.
    Ui_MainWindow& ui = *app.ui;
    const QString sponsor = to_qt(participant.get("prsp"));
    const QString season = to_qt(participant.get("prse"));
    const QString sort_name = to_qt(participant.get("prsn"));
    ui.prad03->set(sort_name);
    ui.prad04->set(to_qt(participant.get("prrn")));
    ui.prad05->set(to_qt(participant.get("prgp")));
    ui.prad06->set(to_qt(participant.get("prfn")));
    make_current(app.state, sponsor, season, sort_name);
    const QStringList names = app.lookup_member_names(sponsor, sort_name);
    show_member_names(app, names);
    return !names.isEmpty();
}

void clear_current_keys(LoginState& state)
{
    state.cur_sponsor_id.clear();
    state.cur_season_id.clear();
    state.cur_member_id.clear();
}

}

// Must run once per window: a second call would connect the focus handlers again and run each of
// them twice.
void MainApp::wire_participant_screen()
{
    ui->praddb->clicked().connect([this] { add_participant_data(); });
    ui->prfndb->clicked().connect([this] { find_participant_data(); });
    ui->prnxtb->clicked().connect([this] { next_participant_data(); });
    ui->prbckb->clicked().connect([this] { back_participant_data(); });
    ui->prupdb->clicked().connect([this] { update_participant_data(); });
    ui->prdelb->clicked().connect([this] { delete_participant_data(); });
    connect(ui->prad01, &Entry::focusLeft, this, [this] { _on_sponsor_focus_out(ui->prad01, ui->prec01, ui->prlbl01); });
    connect(ui->prad02, &Entry::focusLeft, this,
        [this] { _on_season_focus_out(ui->prad02, ui->prad01, ui->prec02, ui->prlbl01); });
    connect(ui->prad03, &Entry::focusLeft, this,
        [this] { _on_sortname_focus_out(ui->prad03, ui->prad01, ui->prec03, ui->prec04, ui->prec05); });
}

void MainApp::show_participant_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(participant_screen);
    // Pending events are handled here, before the fields are touched, so the tab change can take
    // effect first.
    QApplication::processEvents();
    // Without a reset the typed values and the current keys stay as they were.
    if (!reset)
        return;
    // Clearing comes first, as it would otherwise wipe the sponsor and season just restored.
    clear_participant_screen();
    restore_participant_context();
    validation_focus(ui->prad01);
}

void MainApp::clear_participant_screen()
{
    for (Entry* field : {ui->prad01, ui->prad02, ui->prad03, ui->prad04, ui->prad05, ui->prad06})
        field->set(QString());
    for (Entry* echo : {ui->prec01, ui->prec02, ui->prec03, ui->prec04, ui->prec05})
        set_readonly_entry(echo, QString());
    clear_inline_error(ui->prlbl01);
}

void MainApp::restore_participant_context()
{
    restore_season_keys(ui->prad01, ui->prec01, ui->prad02, ui->prec02, ui->prlbl01);
}

void MainApp::add_participant_data()
{
    if (current_tab() != participant_screen)
        return;
    // The current keys go before any check, so a refused Add leaves no current record and Update
    // will not accept the typed keys.
    clear_current_keys(state);
    if (!sponsor_key_found(ui->prad01, ui->prec01) || !season_key_found(*this, true))
        return;
    const QString sponsor = ui->prad01->get();
    const QString season = ui->prad02->get();
    const QString sort_name = ui->prad03->get();
    if (!passes(val_identifier(sort_name))) {
        validation_focus(ui->prad03);
        return;
    }

    // A damaged kids or participant file is left as it is rather than saved over.
    const std::optional<RecordList> kids = load_intact_list(record_file("KD"));
    if (!kids) {
        validation_focus(ui->prad03);
        return;
    }
    const RecordList families = open_read_member();
    // The family is looked up by sponsor and sort name without the season, so one family record
    // serves all the sponsor's seasons. The pointer refers into families, which must stay
    // unchanged until the new record is built.
    const Record* family = find_record(families, keys_equal("mfsp", to_std(sponsor), "mfsn", to_std(sort_name)));
    if (!family) {
        dialogs().info(entry_error, QStringLiteral("Member not found?"));
        validation_focus(ui->prad03);
        return;
    }
    // The status must be exactly "Active"; an empty or differently cased one is refused.
    if (family->get("mfas") != "Active") {
        dialogs().info(QStringLiteral("Member Status Error"), QStringLiteral("Member not in Active Status"));
        validation_focus(ui->prad03);
        return;
    }
    // The names appear before the duplicate and digit checks, so they stay visible when one of
    // those refuses the Add.
    show_member_names(*this, {to_qt(family->get("mfnm1")), to_qt(family->get("mfnm2")), to_qt(family->get("mfnm3"))});
    // This count is what gets stored; the number typed in prad06 is checked for digits but not
    // used by Add.
    const int family_count = hand_added_family_count(*family, *kids, to_std(sponsor));

    const QString file = record_file("PR");
    std::optional<RecordList> participants = load_intact_list(file);
    if (!participants) {
        validation_focus(ui->prad03);
        return;
    }
    // The season is part of the key, so the same family may take part in several seasons but once
    // in each. Update relies on this, as it changes a single matching record.
    if (find_record(*participants, same_participant(sponsor, season, sort_name))) {
        dialogs().info(entry_error, QStringLiteral("Duplicate Family Sort Name!"));
        validation_focus(ui->prad03);
        return;
    }
    if (!participant_values_valid(*this))
        return;
    // Set only once every check has passed, so the added participant can be updated straight away.
    make_current(state, sponsor, season, sort_name);

    // The grouping code comes from the family record, while random number and group come from the
    // screen and may be blank.
    participants->push_back(new_participant_record({.admin_id = to_std(state.User_Admin_ID),
        .sponsor_id = to_std(sponsor),
        .season_id = to_std(season),
        .sort_name = to_std(sort_name),
        .grouping_code = std::string(family->get("mfgc")),
        .random_number = to_std(ui->prad04->get()),
        .group = to_std(ui->prad05->get()),
        .family_count = family_count,
        .today = to_std(state.today)}));
    // The record was appended at the end. Sorting puts it in its place, which matters because the
    // forward walk follows the stored order.
    sort_participants(*participants);
    save_list(file, *participants);
    dialogs().ask(QStringLiteral("Participant Addition"), QStringLiteral("Confirming Participant added!"));
}

void MainApp::find_participant_data()
{
    if (current_tab() != participant_screen)
        return;
    // Cleared first, so a failed sponsor or season check does not leave an earlier record current.
    clear_current_keys(state);
    if (!sponsor_key_found(ui->prad01, ui->prec01) || !season_key_found(*this, false))
        return;
    const QString sponsor = ui->prad01->get();
    const QString season = ui->prad02->get();
    const QString prefix = ui->prad03->get();
    // A refused sort name also empties the values and echoes, so no earlier participant's data
    // stays beside it. The typed keys themselves remain for correction.
    if (!passes(val_identifier(prefix))) {
        for (Entry* field : {ui->prad04, ui->prad05, ui->prad06})
            field->set(QString());
        for (Entry* echo : {ui->prec01, ui->prec02, ui->prec03, ui->prec04, ui->prec05})
            set_readonly_entry(echo, QString());
        validation_focus(ui->prad03);
        return;
    }
    // For now the member key is only the typed beginning of a name; show_participant replaces it
    // with the full sort name when a record is found.
    make_current(state, sponsor, season, prefix);

    const RecordList participants = open_read_participant();
    if (participants.empty())
        return;
    const std::string sponsor_id = to_std(sponsor);
    const std::string season_id = to_std(season);
    const std::string typed = to_std(prefix);
    // Any sort name beginning with the typed text matches, case included, and the first in list
    // order wins: with "Smiley" stored ahead of "Smith", typing "Smi" shows "Smiley".
    const Record* found = find_record(participants, [&](const Record& participant) {
        return participant.get("prsp") == sponsor_id && participant.get("prse") == season_id
            && participant.get("prsn").starts_with(typed);
    });
    if (!found) {
        dialogs().info(entry_error, QStringLiteral("Participant not found?"));
        validation_focus(ui->prad03);
        return;
    }
    // The participant is already on the screen and current at this point; the message concerns
    // only the missing family names.
    if (!show_participant(*this, *found)) {
        dialogs().info(entry_error, QStringLiteral("Member not found?"));
        validation_focus(ui->prad03);
    }
}

void MainApp::walk_participants(bool forward)
{
    if (current_tab() != participant_screen)
        return;
    if (!sponsor_key_found(ui->prad01, ui->prec01))
        return;
    // Sponsor and season become current one by one as each passes, but the member key changes only
    // when a record is shown.
    state.cur_sponsor_id = ui->prad01->get();
    if (!season_key_found(*this, false))
        return;
    state.cur_season_id = ui->prad02->get();
    const QString sponsor = ui->prad01->get();
    const QString season = ui->prad02->get();
    RecordList participants = open_read_participant();
    if (participants.empty()) {
        dialogs().info(forward ? QStringLiteral("Next Participant") : QStringLiteral("Back Participant"),
            QStringLiteral("Participant data not found!"));
        return;
    }
    // Going back is the same search over a reversed list: with A, B, C sorted to C, B, A, the
    // record after B is A. The reversed order is never saved.
    if (!forward)
        sort_records_descending(participants, {"prad", "prsp", "prse", "prsn"});
    // The starting point is the full sort name on the screen, not a beginning of it as in Find.
    // With no further record in the season the screen stays as it is.
    const Record* shown = next_in_group(
        participants, same_participant(sponsor, season, ui->prad03->get()), in_season(sponsor, season));
    if (shown)
        show_participant(*this, *shown);
}

void MainApp::next_participant_data() { walk_participants(true); }

void MainApp::back_participant_data() { walk_participants(false); }

void MainApp::update_participant_data()
{
    if (current_tab() != participant_screen)
        return;
    const QString sponsor = ui->prad01->get();
    const QString season = ui->prad02->get();
    const QString sort_name = ui->prad03->get();
    // A key may not be edited through Update. Any difference from the current record is refused
    // and the three keys are put back, while the other typed values are kept.
    if (sponsor != state.cur_sponsor_id || season != state.cur_season_id || sort_name != state.cur_member_id) {
        dialogs().info(entry_error, QStringLiteral("Cannot change current Participant keys!"));
        ui->prad01->set(state.cur_sponsor_id);
        ui->prad02->set(state.cur_season_id);
        ui->prad03->set(state.cur_member_id);
        validation_focus(ui->prad03);
        return;
    }
    if (!participant_values_valid(*this))
        return;
    const QString title = QStringLiteral("Find Participant");
    const QString file = record_file("PR");
    RecordList participants = load_list(file);
    if (participants.empty()) {
        dialogs().info(title, QStringLiteral("Participant Family file not found!"));
        return;
    }
    // The pointer refers into participants, so nothing may be added or removed before the values
    // are set and the list is saved.
    Record* participant = find_record(participants, same_participant(sponsor, season, sort_name));
    if (!participant) {
        dialogs().info(title, QStringLiteral("Participant Family not found!"));
        validation_focus(ui->prad03);
        return;
    }
    // Only values outside the key are written, so the list is saved in its loaded order without
    // sorting. Unlike in Add, the typed family count is stored.
    participant->set("prrn", to_std(ui->prad04->get()));
    participant->set("prgp", to_std(ui->prad05->get()));
    participant->set("prfn", to_std(ui->prad06->get()));
    save_list(file, participants);
    dialogs().info(QStringLiteral("Participant Family Updated"), QStringLiteral("Confirming Participant Family Updated!"));
}

void MainApp::delete_participant_data()
{
    if (current_tab() != participant_screen)
        return;
    // The question comes before the file is read; a no leaves file and screen untouched.
    if (!dialogs().ask(QStringLiteral("Delete"), QStringLiteral("Are you sure want to delete")))
        return;
    const QString file = record_file("PR");
    RecordList participants = load_list(file);
    if (participants.empty()) {
        dialogs().info(QStringLiteral("Find Participant"), QStringLiteral("Participant file not found!"));
        return;
    }
    // The match needs the complete sort name from the screen: "Smi", enough for Find, does not
    // remove "Smith".
    remove_records(participants, same_participant(ui->prad01->get(), ui->prad02->get(), ui->prad03->get()));
    sort_participants(participants);
    save_list(file, participants);
    dialogs().info(QStringLiteral("Participant Deletion"), QStringLiteral("Confirming Participant Deleted!"));
    show_participant_tab();
}
