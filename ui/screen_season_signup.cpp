/*
 * Builds the sign-up sheet's print screen through place_report_screen, which here gets one more
 * text besides the title, and stores the returned prompt, key widgets and button in the window's
 * members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/report_keys.h"
#include "ui/report_texts.h"

void Ui_MainWindow::_build_tab19_season_signup(QWidget* page)
{
    const ReportScreen screen = place_report_screen(page, QStringLiteral("Print Participant Sign-Up Sheet"),
        {"suplbl01", "supsp", "supec1", "supse", "supec2"}, "supb1", TXT_SIGNUP,
        QStringLiteral("Print Participant Sign Up-Sheet"));
    suplbl01 = screen.keys.prompt;
    supsp = screen.keys.sponsor_id;
    supec1 = screen.keys.sponsor_name;
    supse = screen.keys.season_id;
    supec2 = screen.keys.season_name;
    supb1 = screen.action;
}
