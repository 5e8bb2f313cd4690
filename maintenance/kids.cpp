/*
 * Runs the screen that keeps one record of up to eight names per family, keyed by sponsor (kdsp)
 * and sort name (kdsn). The button handlers read the typed fields, look the record up in a list
 * loaded for that call, and either show it or change the list and save it whole. Adding requires a
 * matching member record. Adding, finding and walking set the current family in state, and
 * updating goes ahead only while the typed keys still equal it.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/record_order.h"
#include "app/text.h"
#include "maintenance/record_walk.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

#include <array>

namespace {

// Page index in tabWidget, also compared with current_tab(), so it has to follow the page if the
// tabs are reordered.
constexpr int kids_screen = 6;
constexpr const char* kid_keys[8] = {"kdnm1", "kdnm2", "kdnm3", "kdnm4", "kdnm5", "kdnm6", "kdnm7", "kdnm8"};

// Place 0 to 7 here pairs with the same index in kid_keys; showing and storing the names rely on
// that order.
std::array<Entry*, 8> kid_names(const Ui_MainWindow& ui)
{
    return {ui.kdnm01, ui.kdnm02, ui.kdnm03, ui.kdnm04, ui.kdnm05, ui.kdnm06, ui.kdnm07, ui.kdnm08};
}

// Shows the sort name and names of a kids record found or walked to, and makes its family
// the current family of the typed sponsor.
void show_kids(MainApp& app, const QString& sponsor, const Record& kids)
{
    app.ui->kdad02->set(to_qt(kids.get("kdsn")));
    const auto names = kid_names(*app.ui);
    for (std::size_t place = 0; place < names.size(); ++place)
        names[place]->set(to_qt(kids.get(kid_keys[place])));
    app.state.cur_sponsor_id = sponsor;
    app.state.echo_sponsor = sponsor;
    app.state.cur_member_id = to_qt(kids.get("kdsn"));
}

// Writes all eight names, empty ones included, so a name cleared on screen is blanked in the
// record while its keys and date stay.
void take_kid_names(const Ui_MainWindow& ui, Record& kids)
{
    const auto names = kid_names(ui);
    for (std::size_t place = 0; place < names.size(); ++place)
        kids.set(kid_keys[place], to_std(names[place]->get()));
}

RecordMatch same_family(const QString& sponsor, const QString& sort_name)
{
    return keys_equal("kdsp", to_std(sponsor), "kdsn", to_std(sort_name));
}

}

void MainApp::wire_kids_screen()
{
    ui->kdaddb->clicked().connect([this] { add_kids_data(); });
    ui->kdfndb->clicked().connect([this] { find_kids_data(); });
    ui->kdnxtb->clicked().connect([this] { next_kids_data(); });
    ui->kdbckb->clicked().connect([this] { back_kids_data(); });
    ui->kdupdb->clicked().connect([this] { update_kids_data(); });
    ui->kddelb->clicked().connect([this] { delete_kids_data(); });
    connect(ui->kdad01, &Entry::focusLeft, this, [this] { _on_sponsor_focus_out(ui->kdad01, ui->kdec01, ui->kdlb01); });
}

// Without reset only the page changes and the typed data stays. With it, clearing has to come
// before restoring, because it blanks the sponsor field that restoring is given.
void MainApp::show_kids_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(kids_screen);
    QApplication::processEvents();
    if (!reset)
        return;
    clear_kids_screen();
    restore_kids_context();
    validation_focus(ui->kdad01);
}

void MainApp::clear_kids_screen()
{
    ui->kdad01->set(QString());
    ui->kdad02->set(QString());
    for (Entry* name : kid_names(*ui))
        name->set(QString());
    set_readonly_entry(ui->kdec01, QString());
    clear_inline_error(ui->kdlb01);
}

void MainApp::restore_kids_context() { restore_sponsor_key(ui->kdad01, ui->kdec01, ui->kdlb01); }

// The first name is required, the others are checked only when filled. With Ann, blank, Bob the
// blank at index 1 sets gap, and Bob at index 2 is then refused with the focus on Bob's field.
// Ann, Bob and six blanks have no such gap.
bool MainApp::val_kid_data()
{
    const auto names = kid_names(*ui);
    if (!passes(val_need_name(names[0]->get())))
        return validation_focus(names[0]);
    // The names fill the places from the 1st on, without holes.
    bool gap = false;
    for (std::size_t place = 1; place < names.size(); ++place) {
        const QString name = names[place]->get();
        if (name.isEmpty()) {
            gap = true;
            continue;
        }
        if (gap) {
            report_error(QStringLiteral("Prior Name field Blank!"));
            return validation_focus(names[place]);
        }
        if (!passes(val_need_name(name)))
            return validation_focus(names[place]);
    }
    return true;
}

void MainApp::add_kids_data()
{
    if (current_tab() != kids_screen)
        return;
    // Forgetting the current family first means an add stopped at the sponsor or member check
    // leaves none, and an update with typed keys is then refused.
    state.cur_sponsor_id.clear();
    state.cur_member_id.clear();
    if (!sponsor_key_found(ui->kdad01, ui->kdec01))
        return;
    const QString sponsor = ui->kdad01->get();
    const QString sort_name = ui->kdad02->get();
    if (!find_record(open_read_member(), keys_equal("mfsp", to_std(sponsor), "mfsn", to_std(sort_name)))) {
        dialogs().info(QStringLiteral("Entry Error"), QStringLiteral("Member not found"));
        validation_focus(ui->kdad02);
        return;
    }
    // Set before the names are checked, so the family stays current even when a bad name or a
    // duplicate ends the add.
    state.cur_sponsor_id = sponsor;
    state.echo_sponsor = sponsor;
    state.cur_member_id = sort_name;
    if (!val_kid_data())
        return;

    Record kids{{"kdad", to_std(state.User_Admin_ID)}, {"kdsp", to_std(sponsor)}, {"kdsn", to_std(sort_name)}};
    take_kid_names(*ui, kids);
    kids.set("kddt", to_std(state.today));

    const QString file = record_file("KD");
    RecordList records = load_list(file);
    if (find_record(records, same_family(sponsor, sort_name))) {
        dialogs().info(QStringLiteral("Entry Error"), QStringLiteral("Duplicate Kids Sort Name!"));
        validation_focus(ui->kdad02);
        return;
    }
    records.push_back(std::move(kids));
    sort_kids(records);
    save_list(file, records);
    if (dialogs().ask(QStringLiteral("Kids Addition"), QStringLiteral("Confirming Kids added!")))
        show_kids_tab();
}

void MainApp::find_kids_data()
{
    if (!sponsor_key_found(ui->kdad01, ui->kdec01))
        return;
    const QString sponsor = ui->kdad01->get();
    const QString prefix = ui->kdad02->get();
    if (!passes(val_identifier(prefix))) {
        validation_focus(ui->kdad02);
        return;
    }
    const RecordList records = open_read_kids();
    if (records.empty()) {
        dialogs().info(QStringLiteral("Find Kids"), QStringLiteral("Kids file not found!"));
        return;
    }
    // Typing sm takes the sponsor's first record in file order whose kdsn begins with sm.
    // show_kids then replaces the prefix with the full sort name, which the exact match in
    // walk_kids needs.
    const Record* found = find_by_prefix(records, "kdsp", to_std(sponsor), "kdsn", to_std(prefix));
    if (!found) {
        dialogs().info(QStringLiteral("Find Kids"), QStringLiteral("Not found! Try again!"));
        validation_focus(ui->kdad02);
        return;
    }
    show_kids(*this, sponsor, *found);
}

void MainApp::walk_kids(bool forward)
{
    if (current_tab() != kids_screen)
        return;
    const QString sponsor = ui->kdad01->get();
    const QString sort_name = ui->kdad02->get();
    RecordList records = open_read_kids();
    if (records.empty()) {
        dialogs().info(forward ? QStringLiteral("Next Kids") : QStringLiteral("Back Kids"),
            QStringLiteral("Kids file not found!"));
        return;
    }
    // There is no neighbour at the end of the sponsor's records, nor when the typed keys match no
    // record; the screen then stays as it is.
    const Record* shown = family_after(records, forward, "kdsp", "kdsn", to_std(sponsor), to_std(sort_name));
    if (shown)
        show_kids(*this, sponsor, *shown);
}

void MainApp::next_kids_data() { walk_kids(true); }

void MainApp::back_kids_data() { walk_kids(false); }

void MainApp::update_kids_data()
{
    if (current_tab() != kids_screen)
        return;
    if (!family_keys_unchanged(ui->kdad01, ui->kdad02))
        return;
    const QString file = record_file("KD");
    RecordList records = load_list(file);
    if (records.empty()) {
        dialogs().info(QStringLiteral("Find Kids"), QStringLiteral("Kids file not found!"));
        return;
    }
    // Points into records, so the names written through it are saved with the list; nothing may
    // add, remove or sort records in between.
    Record* kids = find_record(records, same_family(ui->kdad01->get(), ui->kdad02->get()));
    if (!kids) {
        dialogs().info(QStringLiteral("Find Kids"), QStringLiteral("Not found! Try again!"));
        show_kids_tab();
        validation_focus(ui->kdad02);
        return;
    }
    if (!val_kid_data())
        return;
    take_kid_names(*ui, *kids);
    save_list(file, records);
    dialogs().info(QStringLiteral("Kids Updated"), QStringLiteral("Confirming Kids Updated!"));
}

void MainApp::delete_kids_data()
{
    if (current_tab() != kids_screen)
        return;
    if (!dialogs().ask(QStringLiteral("Delete"), QStringLiteral("Are you sure want to delete")))
        return;
    const QString file = record_file("KD");
    RecordList records = load_list(file);
    if (records.empty()) {
        dialogs().info(QStringLiteral("Find Kids"), QStringLiteral("Kids file not found!"));
        return;
    }
    // Goes by the typed keys, not the current family, and removes every match; a count of 0
    // becomes the not found message.
    const bool removed = remove_records(records, same_family(ui->kdad01->get(), ui->kdad02->get())) > 0;
    sort_kids(records);
    save_list(file, records);
    dialogs().info(QStringLiteral("Kids Deletion"),
        removed ? QStringLiteral("Confirming Kids Deleted!") : QStringLiteral("Not found! Try again!"));
    show_kids_tab();
}
