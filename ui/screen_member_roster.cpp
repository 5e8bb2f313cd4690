/*
 * Builds the member roster's print screen from the shared report key block and the row positions
 * in report_keys, adding its own options, button and counters. The new widgets are stored in the
 * window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/report_keys.h"
#include "ui/report_texts.h"

// Print Member Roster: the sponsor half of the report keys, the two options on the season's
// row, the print button with the two counters beside it, the instructions.
void Ui_MainWindow::_build_tab8_member_roster(QWidget* page)
{
    using namespace report_keys;
    // The list has no season names, and only the prompt and the two sponsor widgets are taken from
    // the result, which leaves the season's row to the options.
    const ReportKeys keys = place_report_keys(page, QStringLiteral("Print Member Roster"),
        {"prml01", "prmsp", "prmec01"}, QStringLiteral("Enter Sponsor ID and Options"));
    prml01 = keys.prompt;
    prmsp = keys.sponsor_id;
    prmec01 = keys.sponsor_name;
    _field_label(page, QStringLiteral("Member Status"), 20, season_row_y, field_x - 30);
    prmcb1 = named(_combo(page, {QStringLiteral("All"), QStringLiteral("Active"), QStringLiteral("Inactive")}, field_x,
                       season_row_y, 160),
        "prmcb1");
    _field_label(page, QStringLiteral("Include Kids"), 340, season_row_y, 130);
    prmcb2 = named(_combo(page, {QStringLiteral("No"), QStringLiteral("Yes")}, 480, season_row_y, 100), "prmcb2");

    prtmem01 = named(_btn(page, QStringLiteral("Print Member Roster"), field_x, button_y, 250, button_h), "prtmem01");
    // Labels and counters share the offset of 6 from the button's top, so they stay in line with
    // each other. The counters are echo entries: they show a value but can't be typed in.
    _field_label(page, QStringLiteral("Member Families"), 420, button_y + 6, 150);
    prmec02 = named(_echo(page, 580, button_y + 6, 80), "prmec02");
    _field_label(page, QStringLiteral("Individuals"), 670, button_y + 6, 120);
    prmec03 = named(_echo(page, 800, button_y + 6, 80), "prmec03");

    _inst(page, QString::fromUtf8(TXT_MEMBER_ROSTER), 20, instructions_y, 891, instructions_h);
}
