/*
 * Runs the screen for families, each stored under a sponsor (mfsp) and a sort name (mfsn) with
 * three rows of name, phone and e-mail and three choices. Two tables tie record keys to widgets
 * and drive the copying in both directions. Add, update and delete load the list, change it in
 * memory and save it whole; find and walk only read. The current family in state, set by add, find
 * and walk, is what update compares the typed keys with.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/record_order.h"
#include "app/text.h"
#include "maintenance/record_walk.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

namespace {

constexpr int member_screen = 5;

// The member data fields in their order, with the record key each one holds.
struct EntryField {
    const char* key;
    // A pointer to member rather than to a widget, so the table can be constexpr and is applied to
    // a window only when used, as in (ui.*entry.field).
    ScreenWidget<Entry> Ui_MainWindow::*field;
};
struct ChoiceField {
    const char* key;
    ScreenWidget<Combobox> Ui_MainWindow::*field;
};

// Each row is the name, phone and e-mail of one person. An entry added here is shown, stored and
// cleared with the rest; its checks and focus handling are set up separately.
constexpr EntryField member_entries[] = {
    {"mfnm1", &Ui_MainWindow::mfad03}, {"mfph1", &Ui_MainWindow::mfad04}, {"mfem1", &Ui_MainWindow::mfad05},
    {"mfnm2", &Ui_MainWindow::mfad06}, {"mfph2", &Ui_MainWindow::mfad07}, {"mfem2", &Ui_MainWindow::mfad08},
    {"mfnm3", &Ui_MainWindow::mfad09}, {"mfph3", &Ui_MainWindow::mfad10}, {"mfem3", &Ui_MainWindow::mfad11},
};
// These are shown and stored like the entries, but clear_member_screen leaves their selection
// alone.
constexpr ChoiceField member_choices[] = {
    {"mfas", &Ui_MainWindow::mfcb01}, {"mfgc", &Ui_MainWindow::mfcb02}, {"mfkd", &Ui_MainWindow::mfcb03}};

// choice_valid compares with these texts exactly, case included, and the same text goes into the
// record. If a wording changes, records that hold the old one no longer match.
const QStringList activity_values = {QStringLiteral("Active"), QStringLiteral("Inactive")};
const QStringList grouping_values = {QStringLiteral("Routine"), QStringLiteral("High School"),
    QStringLiteral("Middle School"), QStringLiteral("Gap Youth"), QStringLiteral("Children"), QStringLiteral("Nursery"),
    QStringLiteral("Leadership")};
const QStringList kids_values = {QStringLiteral("No"), QStringLiteral("Yes")};

// Shows the sort name and data fields of a family found or walked to, and makes it the
// current family of the typed sponsor.
void show_member(MainApp& app, const QString& sponsor, const Record& family)
{
    Ui_MainWindow& ui = *app.ui;
    ui.mfad02->set(to_qt(family.get("mfsn")));
    for (const EntryField& entry : member_entries)
        (ui.*entry.field)->set(to_qt(family.get(entry.key)));
    for (const ChoiceField& choice : member_choices)
        (ui.*choice.field)->set(to_qt(family.get(choice.key)));
    app.state.cur_sponsor_id = sponsor;
    app.state.echo_sponsor = sponsor;
    app.state.cur_member_id = to_qt(family.get("mfsn"));
}

void take_member_data(const Ui_MainWindow& ui, Record& family)
{
    // Reads the screen, so val_member_data must have run first: it has put the phones there in
    // their normal form.
    for (const EntryField& entry : member_entries)
        family.set(entry.key, to_std((ui.*entry.field)->get()));
    for (const ChoiceField& choice : member_choices)
        family.set(choice.key, to_std((ui.*choice.field)->get()));
}

RecordMatch same_family(const QString& sponsor, const QString& sort_name)
{
    return keys_equal("mfsp", to_std(sponsor), "mfsn", to_std(sort_name));
}

}

void MainApp::wire_member_screen()
{
    ui->mfaddb->clicked().connect([this] { add_member_data(); });
    ui->mffndb->clicked().connect([this] { find_member_data(); });
    ui->mfnxtb->clicked().connect([this] { next_member_data(); });
    ui->mfbckb->clicked().connect([this] { back_member_data(); });
    ui->mfupdb->clicked().connect([this] { update_member_data(); });
    ui->mfdelb->clicked().connect([this] { delete_member_data(); });
    connect(ui->mfad01, &Entry::focusLeft, this, [this] { _on_sponsor_focus_out(ui->mfad01, ui->mfec01, ui->mfadl01); });
    // Each handler captures its own phone pointer by value, because the loop variable is gone when
    // the signal fires.
    for (Entry* phone : {ui->mfad04, ui->mfad07, ui->mfad10})
        connect(phone, &Entry::focusMoved, this, [this, phone] { _on_phone_focus_out(phone); });
}

void MainApp::show_member_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(member_screen);
    // Handles pending events, such as those of the page change, before the reset clears and
    // restores the fields.
    QApplication::processEvents();
    if (!reset)
        return;
    clear_member_screen();
    restore_member_context();
    validation_focus(ui->mfad01);
}

void MainApp::clear_member_screen()
{
    ui->mfad01->set(QString());
    ui->mfad02->set(QString());
    for (const EntryField& entry : member_entries)
        (ui->*entry.field)->set(QString());
    set_readonly_entry(ui->mfec01, QString());
    clear_inline_error(ui->mfadl01);
}

void MainApp::restore_member_context() { restore_sponsor_key(ui->mfad01, ui->mfec01, ui->mfadl01); }

// Works from top to bottom and stops at the first fault, so later rows are not looked at. As a
// side effect a valid phone is rewritten on screen even if a later check fails.
bool MainApp::val_member_data()
{
    const auto need_name = [this](Entry* field) {
        return passes(val_need_name(field->get())) || validation_focus(field);
    };
    const auto phone_checked = [this](Entry* field) {
        const auto [ok, phone] = val_phone_num(field->get());
        if (!ok)
            return validation_focus(field);
        field->set(phone);
        return true;
    };
    const auto email_checked = [this](Entry* field) {
        return passes(val_email_address(field->get())) || validation_focus(field);
    };
    // A 2nd or 3rd name is required only once its row holds a phone or an e-mail.
    const auto row_needs_name = [](Entry* phone, Entry* email) {
        // A phone of up to two characters counts as none: () with no e-mail needs no name, 555
        // does.
        return phone->get().size() > 2 || !email->get().isEmpty();
    };
    const auto choice_valid = [this](Combobox* choice, const QStringList& values, const char* message) {
        if (values.contains(choice->get()))
            return true;
        dialogs().info(QStringLiteral("Entry Error"), QString::fromLatin1(message));
        return false;
    };

    if (!need_name(ui->mfad03) || !phone_checked(ui->mfad04) || !email_checked(ui->mfad05))
        return false;
    if (row_needs_name(ui->mfad07, ui->mfad08) && !need_name(ui->mfad06))
        return false;
    if (!phone_checked(ui->mfad07) || !email_checked(ui->mfad08))
        return false;
    // People must be entered in order. A third name with a blank second one is refused here,
    // before the third row's own checks.
    if (ui->mfad06->get().isEmpty() && !ui->mfad09->get().isEmpty()) {
        dialogs().info(QStringLiteral("Entry Error"), QStringLiteral("Second Member name not used!"));
        return validation_focus(ui->mfad06);
    }
    if (row_needs_name(ui->mfad10, ui->mfad11) && !need_name(ui->mfad09))
        return false;
    if (!phone_checked(ui->mfad10) || !email_checked(ui->mfad11))
        return false;
    // The && stops at the first invalid choice, so one message appears; unlike the other fields,
    // no focus is moved.
    return choice_valid(ui->mfcb01, activity_values, "Invalid Activity Status")
        && choice_valid(ui->mfcb02, grouping_values, "Invalid Grouping Code")
        && choice_valid(ui->mfcb03, kids_values, "Invalid Kids No/Yes");
}

void MainApp::add_member_data()
{
    if (current_tab() != member_screen)
        return;
    // From here until the checks pass there is no current family, so an add that stops on bad data
    // leaves update nothing to match.
    state.cur_sponsor_id.clear();
    state.cur_member_id.clear();
    if (!sponsor_key_found(ui->mfad01, ui->mfec01))
        return;
    const QString sponsor = ui->mfad01->get();
    const QString sort_name = ui->mfad02->get();
    if (!passes(val_identifier(sort_name))) {
        validation_focus(ui->mfad02);
        return;
    }
    if (!val_member_data())
        return;
    state.cur_sponsor_id = sponsor;
    state.cur_member_id = sort_name;
    state.echo_sponsor = sponsor;

    Record family{{"mfad", to_std(state.User_Admin_ID)}, {"mfsp", to_std(sponsor)}, {"mfsn", to_std(sort_name)}};
    take_member_data(*ui, family);
    // mfad and mfdt are set only when adding; take_member_data does not touch them, so an update
    // keeps them.
    family.set("mfdt", to_std(state.today));

    const QString file = record_file("MF");
    RecordList families = load_list(file);
    if (find_record(families, same_family(sponsor, sort_name))) {
        dialogs().info(QStringLiteral("Entry Error"), QStringLiteral("Duplicate Family Sort Name!"));
        validation_focus(ui->mfad02);
        return;
    }
    families.push_back(std::move(family));
    sort_members(families);
    save_list(file, families);
    // The family is saved already; the answer only decides whether the screen is brought up again
    // or keeps showing it.
    if (dialogs().ask(QStringLiteral("Add Member"), QStringLiteral("Confirming Member added!")))
        show_member_tab();
}

void MainApp::find_member_data()
{
    if (current_tab() != member_screen)
        return;
    if (!sponsor_key_found(ui->mfad01, ui->mfec01))
        return;
    const QString sponsor = ui->mfad01->get();
    const QString prefix = ui->mfad02->get();
    if (!passes(val_identifier(prefix))) {
        validation_focus(ui->mfad02);
        return;
    }
    const RecordList families = open_read_member();
    if (families.empty()) {
        dialogs().info(QStringLiteral("Find Member"), QStringLiteral("Member file not found!"));
        return;
    }
    // The first family in file order wins when several sort names begin with the prefix;
    // show_member then fills in the full name.
    const Record* found = find_by_prefix(families, "mfsp", to_std(sponsor), "mfsn", to_std(prefix));
    if (!found) {
        dialogs().info(QStringLiteral("Find Member"), QStringLiteral("Member not found!"));
        show_member_tab();
        validation_focus(ui->mfad02);
        return;
    }
    show_member(*this, sponsor, *found);
}

void MainApp::walk_members(bool forward)
{
    if (current_tab() != member_screen)
        return;
    const QString sponsor = ui->mfad01->get();
    const QString sort_name = ui->mfad02->get();
    // Not const, because Back sorts this local list in place. It is not saved, so the file keeps
    // its order.
    RecordList families = open_read_member();
    if (families.empty()) {
        dialogs().info(forward ? QStringLiteral("Find Member") : QStringLiteral("Back Member"),
            QStringLiteral("Member file not found!"));
        return;
    }
    const Record* shown = family_after(families, forward, "mfsp", "mfsn", to_std(sponsor), to_std(sort_name));
    if (shown)
        show_member(*this, sponsor, *shown);
}

void MainApp::next_member_data() { walk_members(true); }

void MainApp::back_member_data() { walk_members(false); }

void MainApp::update_member_data()
{
    if (current_tab() != member_screen)
        return;
    // With jones current and smith typed, the data on screen would otherwise overwrite the record
    // of smith.
    if (!family_keys_unchanged(ui->mfad01, ui->mfad02))
        return;
    const QString file = record_file("MF");
    RecordList families = load_list(file);
    if (families.empty()) {
        dialogs().info(QStringLiteral("Find Member"), QStringLiteral("Member Family file not found!"));
        return;
    }
    Record* family = find_record(families, same_family(ui->mfad01->get(), ui->mfad02->get()));
    if (!family) {
        dialogs().info(QStringLiteral("Find Member"), QStringLiteral("Member not found!"));
        show_member_tab();
        validation_focus(ui->mfad02);
        return;
    }
    if (!val_member_data())
        return;
    // family points into families, so this changes the list saved next. The keys stay as they were
    // and the list keeps its loaded order.
    take_member_data(*ui, *family);
    save_list(file, families);
    dialogs().info(QStringLiteral("Member Updated"), QStringLiteral("Confirming Member Updated!"));
}

void MainApp::delete_member_data()
{
    if (current_tab() != member_screen)
        return;
    if (!dialogs().ask(QStringLiteral("Delete"), QStringLiteral("Are you sure want to delete")))
        return;
    const QString file = record_file("MF");
    RecordList families = load_list(file);
    if (families.empty()) {
        dialogs().info(QStringLiteral("Find Member"), QStringLiteral("Member file not found!"));
        return;
    }
    // Uses the typed keys, so a family need not have been found first. All matches go; the list is
    // sorted and saved even when there were none.
    const bool removed = remove_records(families, same_family(ui->mfad01->get(), ui->mfad02->get())) > 0;
    sort_members(families);
    save_list(file, families);
    dialogs().info(QStringLiteral("Member Deletion"),
        removed ? QStringLiteral("Confirming Member Deleted!") : QStringLiteral("Not found! Try again!"));
    show_member_tab();
}
