/*
 * Runs the season screen, where a season is a record identified by sponsor (sesp) and season id
 * (seid). checked_season_data turns the screen into a partial record, from which add builds a
 * complete one and which update copies over the stored one. Add, update and delete then save the
 * whole list. The current season in state is set by add, find and walk, and update refuses keys
 * that differ from it. An empty list is treated as a missing file, except by add, which starts a
 * new one.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/record_order.h"
#include "app/text.h"
#include "maintenance/record_walk.h"
#include "maintenance/season_records.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

namespace {

// Used both to open the page and to tell whether it is the one in front, so it must match the
// page's place in tabWidget.
constexpr int SEASON_SCREEN = 4;

const QString entry_error = QStringLiteral("Entry Error");
const QString file_missing = QStringLiteral("Season file not found!");


}

void MainApp::wire_season_screen()
{
    ui->seaddb->clicked().connect([this] { add_season_data(); });
    ui->sefndb->clicked().connect([this] { find_season_data(); });
    ui->senxtb->clicked().connect([this] { next_season_data(); });
    ui->sebckb->clicked().connect([this] { back_season_data(); });
    ui->seupdb->clicked().connect([this] { update_season_data(); });
    ui->sedelb->clicked().connect([this] { delete_season_data(); });
    connect(ui->sead01, &Entry::focusLeft, this,
        [this] { _on_sponsor_focus_out(ui->sead01, ui->seec01, ui->seadl01, true); });
    connect(ui->sead02, &Entry::focusLeft, this,
        [this] { _on_season_focus_out(ui->sead02, ui->sead01, ui->sead03, ui->seadl01, false); });
    connect(ui->sead07, &Entry::focusMoved, this, [this] { _on_phone_focus_out(ui->sead07); });
    connect(ui->sead09, &Entry::focusMoved, this, [this] { _on_date_focus_out(ui->sead09); });
}

void MainApp::show_season_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(SEASON_SCREEN);
    if (!reset)
        return;
    // Pending events are handled before clearing, and only on a reset; a plain switch leaves the
    // fields untouched.
    QApplication::processEvents();
    clear_season_screen();
    restore_season_context();
    validation_focus(ui->sead01);
}

void MainApp::clear_season_screen()
{
    // secb01 and secb02 are not in this list and keep their selection.
    for (Entry* field : {ui->sead01, ui->sead02, ui->sead03, ui->sead06, ui->sead07, ui->sead08, ui->sead09})
        field->set(QString());
    set_readonly_entry(ui->seec01, QString());
    clear_inline_error(ui->seadl01);
}

void MainApp::restore_season_context() { restore_sponsor_key(ui->sead01, ui->seec01, ui->seadl01); }

// The sponsor field is not filled, since the callers match on the sponsor typed there. The keys go
// into both the cur_ and echo_ state, so update accepts the season shown.
void MainApp::show_season_record(const Record& season)
{
    ui->sead02->set(to_qt(season.get("seid")));
    ui->sead03->set(to_qt(season.get("senm")));
    ui->sead06->set(to_qt(season.get("seln")));
    ui->sead07->set(to_qt(season.get("seph")));
    ui->sead08->set(to_qt(season.get("seem")));
    ui->sead09->set(to_qt(season.get("sekm")));
    ui->secb01->set(to_qt(season.get("sest")));
    ui->secb02->set(to_qt(season.get("segc")));
    state.cur_sponsor_id = to_qt(season.get("sesp"));
    state.cur_season_id = to_qt(season.get("seid"));
    state.echo_sponsor = state.cur_sponsor_id;
    state.echo_season = state.cur_season_id;
}

// Returns just the editable fields, without the keys, and touches no stored record, so add and
// update can both call it before changing anything. The first fault ends it with nullopt and the
// focus on the field concerned.
std::optional<Record> MainApp::checked_season_data()
{
    const std::optional<LeaderContact> contact = checked_leader_contact(ui->sead03, ui->sead06, ui->sead07, ui->sead08);
    if (!contact)
        return std::nullopt;
    const auto [date_ok, kickoff] = val_date(ui->sead09->get());
    if (!date_ok) {
        validation_focus(ui->sead09);
        return std::nullopt;
    }
    // The date goes back to the screen in the form val_date returned, the same text that is stored
    // under sekm.
    ui->sead09->set(kickoff);
    // Trimmed first, so a value of spaces counts as blank and outer spaces are not stored.
    const QString status = ui->secb01->get().trimmed();
    if (status.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Status cannot be blank"));
        validation_focus(ui->secb01);
        return std::nullopt;
    }
    const QString composition = ui->secb02->get().trimmed();
    if (composition.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Group composition cannot be blank"));
        validation_focus(ui->secb02);
        return std::nullopt;
    }
    return Record{{"senm", to_std(contact->name)}, {"seln", to_std(contact->leader)}, {"seph", to_std(contact->phone)},
        {"seem", to_std(contact->email)}, {"sekm", to_std(kickoff)}, {"sest", to_std(status)},
        {"segc", to_std(composition)}};
}

void MainApp::add_season_data()
{
    if (current_tab() != SEASON_SCREEN)
        return;
    const QString sponsor_id = ui->sead01->get();
    if (!passes(val_identifier(sponsor_id))) {
        validation_focus(ui->sead01);
        return;
    }
    const QString sponsor_name = echo_sponsor_name(sponsor_id);
    if (sponsor_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Sponsor not found"));
        // Both sponsor fields are emptied so that no name is left standing beside an id that was
        // not found.
        ui->sead01->set(QString());
        set_readonly_entry(ui->seec01, QString());
        validation_focus(ui->sead01);
        return;
    }
    set_readonly_entry(ui->seec01, sponsor_name);
    const QString season_id = ui->sead02->get();
    if (!passes(val_must_be_digits(season_id))) {
        ui->sead02->set(QString());
        validation_focus(ui->sead02);
        return;
    }
    const std::optional<Record> data = checked_season_data();
    if (!data)
        return;
    // Set once the screen data has passed but before the list is checked, so a season refused as
    // duplicate or not ascending is current all the same.
    state.cur_sponsor_id = sponsor_id;
    state.cur_season_id = season_id;
    state.echo_sponsor = sponsor_id;
    state.echo_season = season_id;

    // Designated initialisers must follow the order in which the members are declared, so a new
    // one goes in at its declared place. The data comes from the checked record rather than from
    // the widgets, where status and composition may still have outer spaces.
    Record season = new_season_record({
        .admin_id = to_std(state.User_Admin_ID),
        .sponsor_id = to_std(sponsor_id),
        .season_id = to_std(season_id),
        .status = std::string(data->get("sest")),
        .name = std::string(data->get("senm")),
        .leader = std::string(data->get("seln")),
        .phone = std::string(data->get("seph")),
        .email = std::string(data->get("seem")),
        .composition = std::string(data->get("segc")),
        .today = to_std(state.today),
        .kickoff = std::string(data->get("sekm")),
    });

    RecordList seasons = open_read_season();
    // The first season has nothing to be compared with, so an empty list skips the refusal test
    // and becomes a list of one. Both refusals return before save_list, leaving the file as it
    // was.
    if (!seasons.empty()) {
        switch (season_add_refusal(seasons, season)) {
        case SeasonAddRefusal::duplicate:
            dialogs().info(entry_error, QStringLiteral("Duplicate ID!"));
            validation_focus(ui->sead02);
            return;
        case SeasonAddRefusal::not_ascending:
            dialogs().info(entry_error, QStringLiteral("Must be assending value!"));
            validation_focus(ui->sead02);
            return;
        case SeasonAddRefusal::none:
            break;
        }
        seasons.push_back(std::move(season));
        sort_seasons(seasons);
    } else {
        seasons = {std::move(season)};
    }
    save_list(record_file("SE"), seasons);
    dialogs().info(QStringLiteral("Add Season"), QStringLiteral("Confirming Season added!"));
}

void MainApp::find_season_data()
{
    if (current_tab() != SEASON_SCREEN)
        return;
    const QString sponsor_id = ui->sead01->get();
    if (!passes(val_identifier(sponsor_id)))
        return;
    const QString sponsor_name = echo_sponsor_name(sponsor_id);
    if (sponsor_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Sponsor not found"));
        validation_focus(ui->sead01);
        return;
    }
    set_readonly_entry(ui->seec01, sponsor_name);
    const QString season_id = ui->sead02->get();
    if (!passes(val_identifier(season_id))) {
        validation_focus(ui->sead02);
        return;
    }
    const RecordList seasons = open_read_season();
    // The id must match in full; unlike on the family screens no prefix is accepted. An empty list
    // also gives nullptr here, and the two tests below tell the cases apart.
    const Record* found = find_record(seasons, keys_equal("sesp", to_std(sponsor_id), "seid", to_std(season_id)));
    if (!seasons.empty() && !found) {
        dialogs().info(entry_error, QStringLiteral("Season not found"));
        validation_focus(ui->sead02);
        return;
    }
    // Reached without a record only when the list is empty, because the test above has already
    // dealt with a list that lacks this season.
    if (!found) {
        ui->sead03->set(QString());
        dialogs().info(QStringLiteral("Find Season"), file_missing);
        return;
    }
    show_season_record(*found);
}

void MainApp::walk_seasons(bool forward)
{
    if (current_tab() != SEASON_SCREEN)
        return;
    const std::string sponsor_id = to_std(ui->sead01->get());
    const std::string season_id = to_std(ui->sead02->get());
    RecordList seasons = open_read_season();
    if (seasons.empty()) {
        dialogs().info(forward ? QStringLiteral("Next Season") : QStringLiteral("Back Season"), file_missing);
        return;
    }
    // With seasons 1, 2, 3 of one sponsor in the file, the same sead in each and 2 on screen, Next
    // gives 3; Back turns the list to 3, 2, 1 and gives 1. Only this local list is reordered.
    if (!forward)
        sort_records_descending(seasons, {"sead", "sesp", "seid"});
    const Record* following =
        record_after(seasons, keys_equal("sesp", sponsor_id, "seid", season_id), key_equals("sesp", sponsor_id));
    if (following)
        show_season_record(*following);
}

void MainApp::next_season_data() { walk_seasons(true); }

void MainApp::back_season_data() { walk_seasons(false); }

void MainApp::update_season_data()
{
    if (current_tab() != SEASON_SCREEN)
        return;
    const QString sponsor_id = ui->sead01->get();
    const QString season_id = ui->sead02->get();
    // With season 3 current, typing 4 and pressing update is refused and 3 is put back, so the
    // data of one season cannot overwrite another.
    if (sponsor_id != state.cur_sponsor_id || season_id != state.cur_season_id) {
        dialogs().info(entry_error, QStringLiteral("Cannot change current season keys!"));
        ui->sead01->set(state.cur_sponsor_id);
        ui->sead02->set(state.cur_season_id);
        validation_focus(ui->sead02);
        return;
    }
    const QString title = QStringLiteral("Update Season");
    RecordList seasons = open_read_season();
    if (seasons.empty()) {
        dialogs().info(title, file_missing);
        return;
    }
    Record* season = find_record(seasons, keys_equal("sesp", to_std(sponsor_id), "seid", to_std(season_id)));
    if (!season) {
        dialogs().info(title, QStringLiteral("Season not found!"));
        validation_focus(ui->sead02);
        return;
    }
    const std::optional<Record> data = checked_season_data();
    if (!data)
        return;
    // The handout texts, the randomise and assignment dates and the date added stay.
    for (const auto& [key, value] : data->fields())
        season->set(key, value);
    // Neither sesp nor seid is among the copied keys, so the season stays under the same id and
    // the list is saved in the order it was read.
    save_list(record_file("SE"), seasons);
    dialogs().info(QStringLiteral("Season Updated"), QStringLiteral("Confirming Season updated!"));
}

void MainApp::delete_season_data()
{
    if (current_tab() != SEASON_SCREEN)
        return;
    if (!dialogs().ask(QStringLiteral("Delete"), QStringLiteral("Are you sure want to delete")))
        return;
    const std::string sponsor_id = to_std(ui->sead01->get());
    const std::string season_id = to_std(ui->sead02->get());
    RecordList seasons = open_read_season();
    if (seasons.empty()) {
        dialogs().info(QStringLiteral("Delete Season"), file_missing);
        show_season_tab();
        return;
    }
    // Every record with these keys goes. With 0 removed the list is saved all the same and the
    // message says not found.
    const std::size_t removed = remove_records(seasons, keys_equal("sesp", sponsor_id, "seid", season_id));
    sort_seasons(seasons);
    save_list(record_file("SE"), seasons);
    dialogs().info(QStringLiteral("Season Deletion"),
        removed ? QStringLiteral("Confirming Season deleted!") : QStringLiteral("Not found! Try again!"));
    // Drops the remembered season id before the tab is shown again, while echo_sponsor stays.
    state.echo_season.clear();
    show_season_tab();
}
