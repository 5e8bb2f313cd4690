/*
 * Runs the sponsor screen: add, find, step through, update and delete records of the sponsor file.
 * Each handler does nothing unless the sponsor tab is current, reads the file afresh, and writes
 * the whole list back if it changed it. Two pieces of shared state tie the handlers together:
 * cur_sponsor_id is the key that update and delete accept, and echo_sponsor is the ID put back
 * when the screen is reset. A record therefore has to be found, stepped to or added before it can
 * be updated or deleted.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/record_order.h"
#include "app/text.h"
#include "maintenance/record_walk.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

namespace {

// Index of the sponsor page in tabWidget; the handlers compare current_tab() with it, so it must
// follow any reordering of the tabs.
constexpr int SPONSOR_SCREEN = 3;

const QString entry_error = QStringLiteral("Entry Error");
const QString file_missing = QStringLiteral("Sponsor file not found!");


}

void MainApp::wire_sponsor_screen()
{
    ui->spaddb->clicked().connect([this] { add_sponsor_data(); });
    ui->spfndb->clicked().connect([this] { find_sponsor_data(); });
    ui->spnxtb->clicked().connect([this] { next_sponsor_data(); });
    ui->spbckb->clicked().connect([this] { back_sponsor_data(); });
    ui->spupdb->clicked().connect([this] { update_sponsor_data(); });
    ui->spdelb->clicked().connect([this] { delete_sponsor_data(); });
    connect(ui->sped01, &Entry::focusLeft, this,
        [this] { _on_sponsor_focus_out(ui->sped01, nullptr, ui->spedl1, false); });
    connect(ui->sped04, &Entry::focusMoved, this, [this] { _on_phone_focus_out(ui->sped04); });
}

// Without reset this only switches the page and keeps what was typed. With reset the fields are
// cleared before the remembered ID is restored; the other way round the ID would be wiped again.
void MainApp::show_sponsor_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(SPONSOR_SCREEN);
    if (!reset)
        return;
    QApplication::processEvents();
    clear_sponsor_screen();
    restore_sponsor_context();
    validation_focus(ui->sped01);
}

void MainApp::clear_sponsor_screen()
{
    for (Entry* field : {ui->sped01, ui->sped02, ui->sped03, ui->sped04, ui->sped05})
        field->set(QString());
    clear_inline_error(ui->spedl1);
    clear_inline_error(ui->spedl2);
}

void MainApp::restore_sponsor_context()
{
    if (!state.echo_sponsor.isEmpty())
        ui->sped01->set(state.echo_sponsor);
}

// Also makes the shown record the current one. Showing a record without setting cur_sponsor_id
// would make update and delete refuse it as an edited key.
void MainApp::show_sponsor_record(const Record& sponsor)
{
    ui->sped01->set(to_qt(sponsor.get("spsp")));
    ui->sped02->set(to_qt(sponsor.get("spnm")));
    ui->sped03->set(to_qt(sponsor.get("spln")));
    ui->sped04->set(to_qt(sponsor.get("spph")));
    ui->sped05->set(to_qt(sponsor.get("spem")));
    state.cur_sponsor_id = to_qt(sponsor.get("spsp"));
    state.echo_sponsor = state.cur_sponsor_id;
}

// Returns only the four contact fields, keyed as they are stored, or nothing when the check fails.
// The sponsor ID, owner and date are left out so that add and update can share it.
std::optional<Record> MainApp::checked_sponsor_data()
{
    const std::optional<LeaderContact> contact = checked_leader_contact(ui->sped02, ui->sped03, ui->sped04, ui->sped05);
    if (!contact)
        return std::nullopt;
    return Record{{"spnm", to_std(contact->name)}, {"spln", to_std(contact->leader)}, {"spph", to_std(contact->phone)},
        {"spem", to_std(contact->email)}};
}

void MainApp::add_sponsor_data()
{
    if (current_tab() != SPONSOR_SCREEN)
        return;
    if (state.User_Admin_TP != QLatin1String("Sponsor")) {
        report_error(QStringLiteral("Administrator must be Sponsor type!"));
        validation_focus(ui->sped01);
        return;
    }
    const QString sponsor_id = ui->sped01->get();
    if (!passes(val_identifier(sponsor_id))) {
        dialogs().info(entry_error, QStringLiteral("Sponsor not found"));
        validation_focus(ui->sped01);
        return;
    }
    const std::optional<Record> data = checked_sponsor_data();
    if (!data)
        return;
    state.cur_sponsor_id = sponsor_id;
    state.echo_sponsor = sponsor_id;

    // The owner and key come first, then the checked contact fields, then today's date.
    Record sponsor{{"spad", to_std(state.User_Admin_ID)}, {"spsp", to_std(sponsor_id)}};
    for (const auto& [key, value] : data->fields())
        sponsor.set(key, value);
    sponsor.set("spdt", to_std(state.today));

    RecordList sponsors = open_read_sponsor();
    if (!sponsors.empty()) {
        if (find_record(sponsors, key_equals("spsp", to_std(sponsor_id)))) {
            dialogs().info(entry_error, QStringLiteral("Duplicate ID, Try again !"));
            validation_focus(ui->sped01);
            return;
        }
        sponsors.push_back(std::move(sponsor));
        // Keeps the file ordered by sponsor ID, which stepping forward relies on because it does
        // not sort.
        sort_records(sponsors, {"spsp"});
    } else {
        sponsors = {std::move(sponsor)};
    }
    save_list(record_file("SP"), sponsors);
    dialogs().info(QStringLiteral("Add Sponsor"), QStringLiteral("Confirming Sponsor added!"));
}

void MainApp::find_sponsor_data()
{
    if (current_tab() != SPONSOR_SCREEN)
        return;
    const QString sponsor_id = ui->sped01->get();
    const RecordList sponsors = open_read_sponsor();
    if (sponsors.empty()) {
        dialogs().info(QStringLiteral("Find Sponsor"), file_missing);
        validation_focus(ui->sped01);
        return;
    }
    if (const Record* found = find_record(sponsors, key_equals("spsp", to_std(sponsor_id)))) {
        show_sponsor_record(*found);
        return;
    }
    // The typed ID stays in its field while the details of the earlier sponsor go. Clearing
    // cur_sponsor_id as well makes update and delete refuse this unknown ID, since it no longer
    // matches.
    for (Entry* field : {ui->sped02, ui->sped03, ui->sped04, ui->sped05})
        field->set(QString());
    state.cur_sponsor_id.clear();
    state.echo_sponsor.clear();
    dialogs().info(entry_error, QStringLiteral("Sponsor not found"));
    validation_focus(ui->sped01);
}

// Steps from the ID now in the key field, which may have been typed rather than loaded. At either
// end of the list there is no following record, and the screen stays as it is.
void MainApp::walk_sponsors(bool forward)
{
    if (current_tab() != SPONSOR_SCREEN)
        return;
    const std::string sponsor_id = to_std(ui->sped01->get());
    RecordList sponsors = open_read_sponsor();
    if (sponsors.empty()) {
        dialogs().info(forward ? QStringLiteral("Next Sponsor") : QStringLiteral("Back Sponsor"), file_missing);
        return;
    }
    // Reversing the list lets the same search serve both directions: with A, B, C stored and B
    // shown, the reversed list is C, B, A and the record after B is A.
    if (!forward)
        sort_records_descending(sponsors, {"spsp"});
    // Every sponsor of the file is one walk: there is no sponsor condition.
    const Record* following =
        record_after(sponsors, key_equals("spsp", sponsor_id), [](const Record&) { return true; });
    if (following)
        show_sponsor_record(*following);
}

void MainApp::next_sponsor_data() { walk_sponsors(true); }

void MainApp::back_sponsor_data() { walk_sponsors(false); }

void MainApp::update_sponsor_data()
{
    if (current_tab() != SPONSOR_SCREEN)
        return;
    const QString sponsor_id = ui->sped01->get();
    // The key of a stored sponsor cannot be changed here. If A1 is loaded and A2 typed, the update
    // stops and A1 is put back in the field.
    if (sponsor_id != state.cur_sponsor_id) {
        dialogs().info(entry_error, QStringLiteral("Cannot change current sponsor key!"));
        ui->sped01->set(state.cur_sponsor_id);
        validation_focus(ui->sped01);
        return;
    }
    RecordList sponsors = open_read_sponsor();
    if (sponsors.empty()) {
        dialogs().info(QStringLiteral("Update Sponsor"), file_missing);
        return;
    }
    // Points into sponsors, so the edits below reach the list that is saved. Do not add, remove or
    // sort records while this pointer is in use.
    Record* sponsor = find_record(sponsors, key_equals("spsp", to_std(sponsor_id)));
    if (!sponsor) {
        dialogs().info(QStringLiteral("Update Sponsor"), QStringLiteral("Sponsor not found!"));
        show_sponsor_tab();
        return;
    }
    const std::optional<Record> data = checked_sponsor_data();
    if (!data)
        return;
    // Overwrites the contact fields only; the stored owner, key and date keep their values.
    for (const auto& [key, value] : data->fields())
        sponsor->set(key, value);
    save_list(record_file("SP"), sponsors);
    dialogs().info(QStringLiteral("Sponsor Update"), QStringLiteral("Confirming Sponsor updated!"));
}

void MainApp::delete_sponsor_data()
{
    if (current_tab() != SPONSOR_SCREEN)
        return;
    const QString sponsor_id = ui->sped01->get();
    if (sponsor_id != state.cur_sponsor_id) {
        dialogs().info(entry_error, QStringLiteral("Cannot delete edited sponsor key!"));
        ui->sped01->set(state.cur_sponsor_id);
        return;
    }
    const QString title = QStringLiteral("Delete Sponsor");
    // Asked before the file is read, so declining leaves file and screen untouched.
    if (!dialogs().ask(title, QStringLiteral("Are you sure want to delete")))
        return;
    RecordList sponsors = open_read_sponsor();
    if (sponsors.empty()) {
        dialogs().info(title, file_missing);
        show_sponsor_tab();
        return;
    }
    // The list is saved even when nothing matched; the count only chooses the message. Deleting
    // the last sponsor saves an empty list, which the other handlers then report as a missing
    // file.
    const std::size_t removed = remove_records(sponsors, key_equals("spsp", to_std(sponsor_id)));
    sort_sponsors(sponsors);
    save_list(record_file("SP"), sponsors);
    dialogs().info(title, removed ? QStringLiteral("Confirming Sponsor Deleted!") : QStringLiteral("Not found! Try again!"));
    // Must come before the tab is shown again, or restore_sponsor_context would bring back the
    // deleted ID.
    state.echo_sponsor.clear();
    show_sponsor_tab();
}
