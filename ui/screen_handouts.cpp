/*
 * Lays out the handout print screen through place_report_screen and copies the prompt, the four
 * key widgets and the action button into the window's own members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/handout_texts.h"
#include "ui/report_keys.h"

void Ui_MainWindow::_build_tab18_handouts(QWidget* page)
{
    const ReportScreen screen = place_report_screen(page, QStringLiteral("Print Participant Handouts"),
        {"phplbl01", "phpsp", "phpec1", "phpse", "phpec2"}, "phpb1", TXT_PRINT_HANDOUTS);
    phplbl01 = screen.keys.prompt;
    phpsp = screen.keys.sponsor_id;
    phpec1 = screen.keys.sponsor_name;
    phpse = screen.keys.season_id;
    phpec2 = screen.keys.season_name;
    phpb1 = screen.action;
}
