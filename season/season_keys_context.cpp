/*
 * Refills a screen's sponsor and season fields from the remembered keys, the sponsor first, and
 * clears the prompt last.
 */
#include "app/MainApp.h"

#include "ui/widgets.h"

void MainApp::restore_season_keys(Entry* sponsor_field, Entry* sponsor_name_echo, Entry* season_field,
    Entry* season_name_echo, BlueLabel* prompt)
{
    restore_sponsor_key(sponsor_field, sponsor_name_echo, prompt);
    // With no remembered season, both season widgets are left as they are.
    if (!state.echo_season.isEmpty()) {
        season_field->set(state.echo_season);
        set_readonly_entry(season_name_echo, echo_season_name(state.echo_sponsor, state.echo_season));
    }
    clear_inline_error(prompt);
}
