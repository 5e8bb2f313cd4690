/*
 * Looks up names for typed IDs and runs the checks made when a field loses the focus. The lookups
 * scan the sponsor, season or member records and take the first match. The handlers show the name
 * found in an echo field, put any message in the screen's label and pull the focus back to a
 * refused field. The season check runs the sponsor check first, since a season is found by both
 * IDs. IDs that pass a lookup are remembered in the shared state for the next screen.
 */
#include "app/MainApp.h"

#include "app/field_rules.h"
#include "app/text.h"
#include "ui/Ui_MainWindow.h"

#include <QWidget>

namespace {

// A handler acts only while its field's screen is the one shown, so opening another screen
// from the menu never reports into a hidden label or pulls the focus back.
bool on_shown_screen(const Ui_MainWindow& ui, const QWidget* field)
{
    const QWidget* page = ui.tabWidget->currentWidget();
    return page && page->isAncestorOf(field);
}

// Season name fields are read-only echoes, except the editable name field of screen 4.
void show_in_field(MainApp& app, Entry* field, const QString& value)
{
    if (!field)
        return;
    // Read-only echoes are written through set_readonly_entry(), while an editable field takes the
    // value as if it were its own.
    if (field->isReadOnly())
        app.set_readonly_entry(field, value);
    else
        field->set(value);
}

}

// The sponsor check reads an empty result as no such sponsor.
QString MainApp::echo_sponsor_name(const QString& sponsor_id)
{
    const std::string id = to_std(sponsor_id);
    for (const Record& record : open_read_sponsor())
        if (record.get("spsp") == id)
            return to_qt(record.get("spnm"));
    return QString();
}

// A season ID is matched together with its sponsor, so the same ID under another sponsor does not
// count.
QString MainApp::echo_season_name(const QString& sponsor_id, const QString& season_id)
{
    const std::string sponsor = to_std(sponsor_id);
    const std::string season = to_std(season_id);
    for (const Record& record : open_read_season())
        if (record.get("sesp") == sponsor && record.get("seid") == season)
            return to_qt(record.get("senm"));
    return QString();
}

// The result has either three names or none, and _on_sortname_focus_out() relies on that when it
// indexes the list.
QStringList MainApp::lookup_member_names(const QString& sponsor_id, const QString& sort_name)
{
    const std::string sponsor = to_std(sponsor_id);
    const std::string name = to_std(sort_name);
    for (const Record& record : open_read_member())
        if (record.get("mfsp") == sponsor && record.get("mfsn") == name)
            return {to_qt(record.get("mfnm1")), to_qt(record.get("mfnm2")), to_qt(record.get("mfnm3"))};
    return {};
}

// Without a field the check applies to addat01 and skips the test for the shown screen. The label
// is optional too; without one a blank ID is refused with no message.
bool MainApp::_on_admin_focus_out(Entry* field, BlueLabel* label)
{
    Entry* id_field = field ? field : ui->addat01;
    if (field && !on_shown_screen(*ui, field))
        return false;
    if (id_field->get().isEmpty()) {
        if (label)
            set_inline_error(label, QStringLiteral("ID cannot be blank"));
        return validation_focus(ui->addat01);
    }
    if (label)
        clear_inline_error(label);
    return true;
}

// True means the ID can be used. A blank ID gives false but neither a message nor a pull on the
// focus, so the user can leave the field empty; an unknown one gives false with both.
bool MainApp::_on_sponsor_focus_out(Entry* field, Entry* echo, BlueLabel* label, bool must_exist)
{
    if (!on_shown_screen(*ui, field))
        return false;
    const QString sponsor_id = field->get();
    if (sponsor_id.isEmpty()) {
        if (echo)
            set_readonly_entry(echo, QString());
        if (label)
            clear_inline_error(label);
        return false;
    }
    // Where the sponsor need not exist, as for an ID about to be added, any text passes without a
    // lookup and nothing is remembered.
    if (!must_exist) {
        if (label)
            clear_inline_error(label);
        return true;
    }
    const QString name = echo_sponsor_name(sponsor_id);
    if (!name.isEmpty()) {
        state.echo_sponsor = sponsor_id;
        if (echo)
            set_readonly_entry(echo, name);
        if (label)
            clear_inline_error(label);
        return true;
    }
    if (label)
        set_inline_error(label, QStringLiteral("Sponsor not found"));
    if (echo)
        set_readonly_entry(echo, QString());
    return validation_focus(field);
}

bool MainApp::_on_season_focus_out(Entry* field, Entry* sponsor_field, Entry* season_name, BlueLabel* label,
    bool must_exist)
{
    if (!on_shown_screen(*ui, field))
        return false;
    const QString season_id = field->get();
    // The sponsor check gets no echo field but uses the same label, so its message stands when it
    // fails. A season is looked up only under a sponsor that exists.
    if (!_on_sponsor_focus_out(sponsor_field, nullptr, label, true)) {
        show_in_field(*this, season_name, QString());
        return false;
    }
    const QString sponsor_id = sponsor_field->get();
    if (season_id.isEmpty()) {
        show_in_field(*this, season_name, QString());
        if (label)
            set_inline_error(label, QStringLiteral("Season ID required"));
        return validation_focus(field);
    }
    const QString name = echo_season_name(sponsor_id, season_id);
    // With must_exist false an unknown season passes: the name is shown empty, and both IDs are
    // still remembered.
    if (must_exist && name.isEmpty()) {
        show_in_field(*this, season_name, QString());
        if (label)
            set_inline_error(label, QStringLiteral("Season not found"));
        return validation_focus(field);
    }
    show_in_field(*this, season_name, name);
    state.echo_sponsor = sponsor_id;
    state.echo_season = season_id;
    if (label)
        clear_inline_error(label);
    return true;
}

void MainApp::_on_sortname_focus_out(Entry* field, Entry* sponsor_field, Entry* name1, Entry* name2, Entry* name3)
{
    if (!on_shown_screen(*ui, field))
        return;
    const QString sponsor_id = sponsor_field->get();
    const QString sort_name = field->get();
    Entry* const names[] = {name1, name2, name3};
    if (sort_name.isEmpty()) {
        for (Entry* name : names)
            set_readonly_entry(name, QString());
        return;
    }
    // Without a sponsor no member can be found, so the names on show are left as they are; only a
    // blank sort name clears them.
    if (sponsor_id.isEmpty())
        return;
    const QStringList found = lookup_member_names(sponsor_id, sort_name);
    for (int i = 0; i < 3; ++i)
        set_readonly_entry(names[i], found.isEmpty() ? QString() : found[i]);
}

void MainApp::_on_phone_focus_out(Entry* field)
{
    if (!on_shown_screen(*ui, field))
        return;
    // Ten digits such as 0123456789 become 012-345-6789. Leaving the field again changes nothing,
    // because the dashes mean it no longer holds exactly ten digits.
    const QString formatted = format_phone_on_leave(field->text());
    if (formatted != field->text())
        field->set(formatted);
}

void MainApp::_on_date_focus_out(Entry* field)
{
    if (!on_shown_screen(*ui, field))
        return;
    // Eight digits such as 12345678 become 12-34-5678; this only sets the dashes and does not
    // check that the day and month exist.
    const QString formatted = format_date_on_leave(field->text());
    if (formatted != field->text())
        field->set(formatted);
}
