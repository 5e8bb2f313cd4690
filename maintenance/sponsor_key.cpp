/*
 * Checks and refills the sponsor key with its read-only name, for whichever screen passes in its
 * fields.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "ui/widgets.h"

// An empty name from echo_sponsor_name means no such sponsor. The name field is written only after
// both checks pass.
bool MainApp::sponsor_key_found(Entry* sponsor_field, Entry* sponsor_name_echo)
{
    const QString sponsor = sponsor_field->get();
    if (!passes(val_identifier(sponsor)))
        return validation_focus(sponsor_field);
    const QString sponsor_name = echo_sponsor_name(sponsor);
    if (sponsor_name.isEmpty()) {
        dialogs().info(QStringLiteral("Entry Error"), QStringLiteral("Sponsor not found"));
        return validation_focus(sponsor_field);
    }
    set_readonly_entry(sponsor_name_echo, sponsor_name);
    return true;
}

// With no remembered sponsor, the fields and prompt stay untouched.
void MainApp::restore_sponsor_key(Entry* sponsor_field, Entry* sponsor_name_echo, BlueLabel* prompt)
{
    if (state.echo_sponsor.isEmpty())
        return;
    sponsor_field->set(state.echo_sponsor);
    set_readonly_entry(sponsor_name_echo, echo_sponsor_name(state.echo_sponsor));
    clear_inline_error(prompt);
}
