/*
 * Builds the name tag print screen from the shared report key block and adds an option, a print
 * button and the instructions at the positions given by report_keys.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/report_keys.h"
#include "ui/report_texts.h"

// Print Participant Name Tags: the report keys, the Include Kids option beside the button.
void Ui_MainWindow::_build_tab16_name_tags(QWidget* page)
{
    using namespace report_keys;
    const ReportKeys keys = place_report_keys(page, QStringLiteral("Print Participant Name Tags"),
        {"tgplbl01", "tgpsp", "tgpec1", "tgpse", "tgpec2"});
    tgplbl01 = keys.prompt;
    tgpsp = keys.sponsor_id;
    tgpec1 = keys.sponsor_name;
    tgpse = keys.season_id;
    tgpec2 = keys.season_name;
    // The option takes the left of the button's row, so the button starts at x 300 instead of
    // field_x.
    _field_label(page, QStringLiteral("Include Kids"), 20, button_y + 6, field_x - 30);
    tgpkd = named(_combo(page, {QStringLiteral("No"), QStringLiteral("Yes")}, field_x, button_y + 6, 100), "tgpkd");
    tgpb1 = named(_btn(page, QStringLiteral("Print Participant Name Tags"), 300, button_y, 340, button_h), "tgpb1");
    _inst(page, QString::fromUtf8(TXT_NAME_TAGS), 20, instructions_y, 891, instructions_h);
}
