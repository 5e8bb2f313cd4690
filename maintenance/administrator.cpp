/*
 * Runs the administrator screen, which adds, finds, updates and deletes records of the "admin"
 * list. The handlers check the user's type, load the whole list, work on that copy in memory and,
 * except for find, save it back whole, so a return before save_list leaves the stored list as it
 * was. Add demands a Master; update and delete turn a Sponsor away, and find shows a Sponsor only
 * the own record. Add and update share the entry checks, which put the focus on the entry that
 * failed.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "app/record_order.h"
#include "app/text.h"
#include "maintenance/record_walk.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

namespace {

const QString admin_file = QStringLiteral("admin");
constexpr int administrator_screen = 2;

bool is_master(const LoginState& state) { return state.User_Admin_TP == QLatin1String("Master"); }
bool is_sponsor(const LoginState& state) { return state.User_Admin_TP == QLatin1String("Sponsor"); }

// The ID names the administrator's record files and report folder, so it must make file
// names that stay in their folder and that every file system takes; empty when it does.
QString file_name_problem(const QString& id)
{
    const std::string name = to_std(id);
    if (leads_outside_folder(name))
        return QStringLiteral("An administrator ID cannot hold a slash, a backslash or a colon, and cannot be made "
                              "of dots only!");
    if (is_refused_by_windows(name))
        return QStringLiteral("An administrator ID cannot be a name that Windows keeps for a device (CON, PRN, AUX, "
                              "NUL, COM1 to COM9, LPT1 to LPT9), cannot end in a dot, and cannot hold any of "
                              "< > \" | ? *!");
    // size() counts the bytes of the std::string, not its letters, which is why the message grants
    // fewer letters of other scripts.
    if (name.size() > longest_admin_id)
        return QStringLiteral("An administrator ID is too long to name the administrator's files! Use at most %1 "
                              "letters and digits, fewer letters of other scripts.")
            .arg(longest_admin_id);
    return QString();
}

// Clears the five text entries but not the type in addcb1; a caller that wants another type there
// sets it itself.
void empty_entries(Ui_MainWindow& ui)
{
    for (Entry* entry : {ui.addat01, ui.addat02, ui.addat03, ui.addat04, ui.addat05})
        entry->set(QString());
}

}

void MainApp::wire_administrator_screen()
{
    ui->adaddb->clicked().connect([this] { add_admin_data(); });
    ui->adfndb->clicked().connect([this] { find_admin_data(); });
    ui->adupdb->clicked().connect([this] { update_admin_data(); });
    ui->addelb->clicked().connect([this] { delete_admin_data(); });
    // With this as the context object, Qt drops these two connections when the window is
    // destroyed.
    connect(ui->addat01, &Entry::focusLeft, this, [this] { _on_admin_focus_out(ui->addat01, ui->addal01); });
    connect(ui->addat04, &Entry::focusMoved, this, [this] { _on_phone_focus_out(ui->addat04); });
}

// Without reset the screen is only brought to the front and keeps what was typed; with it the
// entries are emptied and the focus goes to the ID.
void MainApp::show_administrator_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(administrator_screen);
    // Pending events are handled here, before the entries are cleared and the focus is set, so
    // other handlers may run inside this call.
    QApplication::processEvents();
    if (!reset)
        return;
    clear_administrator_screen();
    validation_focus(ui->addat01);
}

void MainApp::clear_administrator_screen()
{
    empty_entries(*ui);
    clear_inline_error(ui->addal01);
    ui->addal02->setText(QStringLiteral("Edit Administrator Data"));
}

// Checks password, name, phone and email in that order and stops at the first that fails. The ID
// is left to the callers, which go on to store the entries only when this returns true.
bool MainApp::check_admin_data_fields(bool updating)
{
    if (!passes(val_password(ui->addat02->get())))
        return validation_focus(ui->addat02);
    if (!passes(val_need_name(ui->addat03->get())))
        return validation_focus(ui->addat03);
    const auto [phone_ok, phone] = val_phone_num(ui->addat04->get());
    // A box shown by the phone check may have let the user open another screen.
    if (current_tab() != administrator_screen)
        return false;
    if (!phone_ok)
        return validation_focus(ui->addat04);
    // The callers read this entry again for the record, so the phone must be put back in the form
    // the check returned.
    ui->addat04->set(phone);
    if (!passes(val_email_address(ui->addat05->get()))) {
        // Only an update adds this box to what the email check itself does.
        if (updating)
            dialogs().info(QStringLiteral("Email Update"), QStringLiteral("Invalid email entry!"));
        return validation_focus(ui->addat05);
    }
    return true;
}

void MainApp::add_admin_data()
{
    if (!is_master(state)) {
        dialogs().info(QStringLiteral("User not Master"), QStringLiteral("User does not have Master Administrator permissions!"));
        empty_entries(*ui);
        return;
    }
    // Kept from before the checks, so the ID that passed them is the one compared and stored, even
    // if the entry changes while a box is open.
    const QString id = ui->addat01->get();
    if (!passes(val_identifier(id))) {
        validation_focus(ui->addat01);
        return;
    }
    if (const QString problem = file_name_problem(id); !problem.isEmpty()) {
        dialogs().info(QStringLiteral("Entry Error"), problem);
        validation_focus(ui->addat01);
        return;
    }
    if (!check_admin_data_fields(false))
        return;

    RecordList administrators = load_list(admin_file);
    // An empty list ends the add: a new administrator can only join a list that already holds one.
    if (administrators.empty()) {
        dialogs().info(QStringLiteral("Administrator"), QStringLiteral("Record not found!"));
        return;
    }
    // The ID is the key by which find, update and delete pick a record, so it may occur only once.
    if (find_record(administrators, key_equals("adad", to_std(id)))) {
        dialogs().info(QStringLiteral("Administrator"), QStringLiteral("Duplicate ID, Try again !"));
        validation_focus(ui->addat01);
        return;
    }
    // The password goes into the record as a hash, never as typed.
    administrators.push_back(Record{{"adad", to_std(id)}, {"adpw", password_hasher().hash(to_std(ui->addat02->get()))},
        {"adnm", to_std(ui->addat03->get())}, {"adph", to_std(ui->addat04->get())},
        {"adem", to_std(ui->addat05->get())}, {"adtp", to_std(ui->addcb1->get())}, {"addt", to_std(today_text())}});
    // The new record was put at the end, so the list is sorted again before it is saved.
    sort_administrators(administrators);
    save_list(admin_file, administrators);
    dialogs().info(QStringLiteral("Administrator"), QStringLiteral("New Administrator added!"));
}

void MainApp::find_admin_data()
{
    if (is_sponsor(state)) {
        // A Sponsor who typed another ID is stopped before the file is loaded, so the answer does
        // not tell whether that ID exists.
        if (ui->addat01->get() != state.User_Admin_ID) {
            dialogs().info(QStringLiteral("Find Other Administrator"), QStringLiteral("Not Authorized!"));
            empty_entries(*ui);
            ui->addcb1->set(QStringLiteral("Sponsor"));
            return;
        }
        ui->addat01->set(state.User_Admin_ID);
        ui->addcb1->set(state.User_Admin_TP);
    }
    const RecordList administrators = load_list(admin_file);
    if (administrators.empty()) {
        dialogs().info(QStringLiteral("Find Administrator"), QStringLiteral("Administrator file not found!"));
        return;
    }
    const Record* found = find_record(administrators, key_equals("adad", to_std(ui->addat01->get())));
    if (!found) {
        dialogs().info(QStringLiteral("Find Administrator"), QStringLiteral("Not Found!, Try again !"));
        validation_focus(ui->addat01);
        return;
    }
    ui->addcb1->set(to_qt(found->get("adtp")));
    // Add and update store a hash, so there is no password to show. Update hashes whatever this
    // entry holds, and a hash put here would be hashed a second time.
    ui->addat02->set(QString());
    ui->addat03->set(to_qt(found->get("adnm")));
    ui->addat04->set(to_qt(found->get("adph")));
    ui->addat05->set(to_qt(found->get("adem")));
}

void MainApp::update_admin_data()
{
    // A Sponsor gets the own ID and type put back on the screen, and nothing is loaded or saved.
    if (is_sponsor(state)) {
        dialogs().info(QStringLiteral("Entry Error"), QStringLiteral("Sponsor Admin Type edit not allowed!"));
        ui->addat01->set(state.User_Admin_ID);
        ui->addcb1->set(state.User_Admin_TP);
        validation_focus(ui->addat02);
        return;
    }
    if (const QString problem = file_name_problem(ui->addat01->get()); !problem.isEmpty()) {
        dialogs().info(QStringLiteral("Entry Error"), problem);
        validation_focus(ui->addat01);
        return;
    }
    RecordList administrators = load_list(admin_file);
    if (administrators.empty()) {
        dialogs().info(QStringLiteral("Update Administrator"), QStringLiteral("File not found!"));
        return;
    }
    // This points into administrators, so changes made through it are what save_list writes below.
    // The list must not grow or shrink while the pointer is in use.
    Record* record = find_record(administrators, key_equals("adad", to_std(ui->addat01->get())));
    if (!record) {
        dialogs().info(QStringLiteral("Update Administrator"), QStringLiteral("Administrator data not found!"));
        validation_focus(ui->addat01);
        return;
    }
    // Checked only once the record is found, so an unknown ID is reported before a bad entry. The
    // record is still untouched if this fails.
    if (!check_admin_data_fields(true))
        return;
    // Every field but the ID is replaced, the date by today's. Another ID in the entry picks
    // another record and does not rename this one.
    record->set("adtp", to_std(ui->addcb1->get()));
    record->set("adpw", password_hasher().hash(to_std(ui->addat02->get())));
    record->set("adnm", to_std(ui->addat03->get()));
    record->set("adph", to_std(ui->addat04->get()));
    record->set("adem", to_std(ui->addat05->get()));
    record->set("addt", to_std(today_text()));
    save_list(admin_file, administrators);
    dialogs().info(QStringLiteral("Administrator Update"), QStringLiteral("Administrator updated successfully!"));
}

void MainApp::delete_admin_data()
{
    if (is_sponsor(state)) {
        ui->addat01->set(state.User_Admin_ID);
        dialogs().info(QStringLiteral("Delete Administrator"), QStringLiteral("Not Authorized!"));
        validation_focus(ui->addat01);
        return;
    }
    // Asked before the list is loaded, so the list is not held in memory, growing stale, while the
    // question waits for an answer.
    if (!dialogs().ask(QStringLiteral("Delete"), QStringLiteral("Are you sure want to delete")))
        return;
    RecordList administrators = load_list(admin_file);
    if (administrators.empty()) {
        dialogs().info(QStringLiteral("Delete Administrator"), QStringLiteral("File not found!"));
        return;
    }
    // The result tells how many records went; with 0 nothing matched, and the list is not saved.
    if (remove_records(administrators, key_equals("adad", to_std(ui->addat01->get()))) == 0) {
        dialogs().info(QStringLiteral("Delete Administrator"), QStringLiteral("Not Found!, Try again !"));
        validation_focus(ui->addat01);
        return;
    }
    save_list(admin_file, administrators);
    dialogs().info(QStringLiteral("Administrator Deletion"), QStringLiteral("Confirming Administrator Deleted!"));
    show_administrator_tab();
}
