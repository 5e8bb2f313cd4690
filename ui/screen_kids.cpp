#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"

void Ui_MainWindow::_build_tab6_kids(QWidget* page)
{
    _title(page, QStringLiteral("Kids Entry"), 20, 8, 891, 30);
    kdlb01 = named(_blue(page, QStringLiteral("Enter Kids Data"), 20, 45, 300, 24), "kdlb01");

    _field_label(page, QStringLiteral("Sponsor ID"), 20, 80, 150);
    kdad01 = named(_entry(page, 180, 80, 180), "kdad01");
    _blue(page, QStringLiteral("Sponsor Name"), 380, 55, 300, 24);
    kdec01 = named(_echo(page, 380, 80, 320), "kdec01");
    _field_label(page, QStringLiteral("Family Sort Name"), 20, 110, 150);
    kdad02 = named(_entry(page, 180, 110, 180), "kdad02");
    _vline(page, 725, 76, 58);
    SnAdl01_6 = named(_blue(page, QStringLiteral("Key Fields"), 740, 93, 150, 24), "SnAdl01_6");
    _hline(page, 20, 144, 891);

    // Two columns of four names: the 1st to 4th, then the 5th to 8th.
    constexpr int column_x[2] = {80, 540}, name_w = 300;
    _column_heading(page, QStringLiteral("Kids Names"), column_x[0], 152, name_w);
    _column_heading(page, QStringLiteral("Kids Names (cont)"), column_x[1], 152, name_w);
    const char* const place_labels[8] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    Entry** const names[8] = {&kdnm01, &kdnm02, &kdnm03, &kdnm04, &kdnm05, &kdnm06, &kdnm07, &kdnm08};
    const char* const object_names[8] = {"kdnm01", "kdnm02", "kdnm03", "kdnm04", "kdnm05", "kdnm06", "kdnm07", "kdnm08"};
    for (int place = 0; place < 8; ++place) {
        const int column = place / 4;
        const int y = 178 + (place % 4) * 28;
        _field_label(page, QString::fromLatin1(place_labels[place]), column_x[column] - 60, y, 52);
        *names[place] = named(_entry(page, column_x[column], y, name_w), object_names[place]);
    }

    _inst(page, QString::fromUtf8(TXT_KIDS), 20, 300, 440, 142);

    const MaintenanceButtons buttons = _maintenance_buttons(page, QStringLiteral("kd"), true);
    kdaddb = buttons.add;
    kdfndb = buttons.find;
    kdnxtb = buttons.next;
    kdbckb = buttons.back;
    kdupdb = buttons.update;
    kddelb = buttons.remove;
}
