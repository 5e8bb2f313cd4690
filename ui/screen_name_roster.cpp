/*
 * Builds the print screen for the roster by name in one place_report_screen call and stores the
 * prompt, key widgets and button it returns in the window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/report_keys.h"
#include "ui/report_texts.h"

void Ui_MainWindow::_build_tab14_name_roster(QWidget* page)
{
    const ReportScreen screen = place_report_screen(page, QStringLiteral("Print Participant Dinner Group Roster by Name"),
        {"nmplbl01", "nmpsp", "nmpec1", "nmpse", "nmpec2"}, "pnmrb1", TXT_NAME_ROSTER);
    nmplbl01 = screen.keys.prompt;
    nmpsp = screen.keys.sponsor_id;
    nmpec1 = screen.keys.sponsor_name;
    nmpse = screen.keys.season_id;
    nmpec2 = screen.keys.season_name;
    pnmrb1 = screen.action;
}
