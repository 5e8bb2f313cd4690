/*
 * Builds the print screen for the roster by group in one call to place_report_screen, then keeps
 * the returned prompt, key widgets and button in the window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/report_keys.h"
#include "ui/report_texts.h"

void Ui_MainWindow::_build_tab15_group_roster(QWidget* page)
{
    const ReportScreen screen = place_report_screen(page, QStringLiteral("Print Participant Dinner Group Roster by Group"),
        {"gpplbl01", "gppsp", "gppec1", "gppse", "gppec2"}, "pgprb1", TXT_GROUP_ROSTER);
    gpplbl01 = screen.keys.prompt;
    gppsp = screen.keys.sponsor_id;
    gppec1 = screen.keys.sponsor_name;
    gppse = screen.keys.season_id;
    gppec2 = screen.keys.season_name;
    pgprb1 = screen.action;
}
