/*
 * Builds the administrator page: the ID key over a full-width rule, then instructions beside the
 * data fields, then the maintenance buttons. Inputs, blue headings and buttons are kept in members
 * that carry the same name as the widget's object name; the title, captions, rule and instruction
 * box are not kept.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"

void Ui_MainWindow::_build_tab2_administrator(QWidget* page)
{
    _title(page, QStringLiteral("Administrator Entry"), 20, 8, 891, 30);
    addal01 = named(_blue(page, QStringLiteral("Enter Administrator ID"), 20, 45, 500, 24), "addal01");

    _field_label(page, QStringLiteral("ID"), 20, 80, 90);
    addat01 = named(_entry(page, 120, 80, 220), "addat01");
    _hline(page, 20, 116, 891);

    // The instructions fill the left half; the data fields stand on the right.
    _inst(page, QString::fromUtf8(TXT_ADMIN), 20, 130, 440, 310);

    addal02 = named(_blue(page, QStringLiteral("Edit Administrator Data"), 500, 130, 400, 24), "addal02");
    // Rows stand at first_row plus a multiple of row_step: 170, 206, 242, 278 and 314. Labels end
    // at 590, ten short of the fields, and the wide fields end at 900, inside the rule's end at
    // 911.
    constexpr int label_x = 490, label_w = 100, field_x = 600, field_w = 300, first_row = 170, row_step = 36;
    _field_label(page, QStringLiteral("Type"), label_x, first_row, label_w);
    addcb1 = named(_combo(page, {QStringLiteral("Sponsor"), QStringLiteral("Master")}, field_x, first_row, 160), "addcb1");
    _field_label(page, QStringLiteral("Password"), label_x, first_row + row_step, label_w);
    addat02 = named(_entry(page, field_x, first_row + row_step, field_w, 21, QLatin1Char('*')), "addat02");
    _field_label(page, QStringLiteral("Name"), label_x, first_row + 2 * row_step, label_w);
    addat03 = named(_entry(page, field_x, first_row + 2 * row_step, field_w), "addat03");
    _field_label(page, QStringLiteral("Phone"), label_x, first_row + 3 * row_step, label_w);
    addat04 = named(_entry(page, field_x, first_row + 3 * row_step, 160), "addat04");
    _field_label(page, QStringLiteral("Email"), label_x, first_row + 4 * row_step, label_w);
    addat05 = named(_entry(page, field_x, first_row + 4 * row_step, field_w), "addat05");

    // With false no Next or Back is placed, so only the four buttons made are copied from the
    // result.
    const MaintenanceButtons buttons = _maintenance_buttons(page, QStringLiteral("ad"), false);
    adaddb = buttons.add;
    adfndb = buttons.find;
    adupdb = buttons.update;
    addelb = buttons.remove;
}
