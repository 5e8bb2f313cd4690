/*
 * Refuses an update whose two typed key fields differ from the current family in state, and puts
 * the current keys back into both fields.
 */
#include "app/MainApp.h"

#include "ui/widgets.h"

bool MainApp::family_keys_unchanged(Entry* sponsor_field, Entry* sort_name_field)
{
    if (sponsor_field->get() == state.cur_sponsor_id && sort_name_field->get() == state.cur_member_id)
        return true;
    dialogs().info(QStringLiteral("Entry Error"), QStringLiteral("Cannot change current member family keys!"));
    sponsor_field->set(state.cur_sponsor_id);
    sort_name_field->set(state.cur_member_id);
    return validation_focus(sort_name_field);
}
