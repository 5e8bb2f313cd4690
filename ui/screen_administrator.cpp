#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"

namespace {
// Labels stand right-aligned before their fields.
QLabel* field_label(QWidget* page, const char* text, int x, int y, int w)
{
    return ScreenToolkit::_lbl(page, QString::fromLatin1(text), x, y, w, 21, QString::fromLatin1(FG_BLACK), FONT_LBL,
        Qt::AlignRight | Qt::AlignVCenter);
}
}

void Ui_MainWindow::_build_tab2_administrator(QWidget* page)
{
    _title(page, QStringLiteral("Administrator Entry"), 20, 8, 891, 30);
    addal01 = named(_blue(page, QStringLiteral("Enter Administrator ID"), 20, 45, 500, 24), "addal01");

    field_label(page, "ID", 20, 80, 90);
    addat01 = named(_entry(page, 120, 80, 220), "addat01");
    _hline(page, 20, 116, 891);

    // The instructions fill the left half; the data fields stand on the right.
    _inst(page, QString::fromUtf8(TXT_ADMIN), 20, 130, 440, 310);

    addal02 = named(_blue(page, QStringLiteral("Edit Administrator Data"), 500, 130, 400, 24), "addal02");
    constexpr int label_x = 490, label_w = 100, field_x = 600, field_w = 300, first_row = 170, row_step = 36;
    field_label(page, "Type", label_x, first_row, label_w);
    addcb1 = named(_combo(page, {QStringLiteral("Sponsor"), QStringLiteral("Master")}, field_x, first_row, 160), "addcb1");
    field_label(page, "Password", label_x, first_row + row_step, label_w);
    addat02 = named(_entry(page, field_x, first_row + row_step, field_w, 21, QLatin1Char('*')), "addat02");
    field_label(page, "Name", label_x, first_row + 2 * row_step, label_w);
    addat03 = named(_entry(page, field_x, first_row + 2 * row_step, field_w), "addat03");
    field_label(page, "Phone", label_x, first_row + 3 * row_step, label_w);
    addat04 = named(_entry(page, field_x, first_row + 3 * row_step, 160), "addat04");
    field_label(page, "Email", label_x, first_row + 4 * row_step, label_w);
    addat05 = named(_entry(page, field_x, first_row + 4 * row_step, field_w), "addat05");

    const MaintenanceButtons buttons = _maintenance_buttons(page, QStringLiteral("ad"), false);
    adaddb = buttons.add;
    adfndb = buttons.find;
    adupdb = buttons.update;
    addelb = buttons.remove;
}
