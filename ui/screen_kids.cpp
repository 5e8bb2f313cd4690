/*
 * Builds the kids maintenance screen from top to bottom: title and prompt, the family key block,
 * eight name entries in two columns, the instructions and the button row. The key block and the
 * buttons come back from shared helpers as structs, whose widgets are then copied into the
 * window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/family_keys.h"
#include "ui/instruction_texts.h"

void Ui_MainWindow::_build_tab6_kids(QWidget* page)
{
    _title(page, QStringLiteral("Kids Entry"), 20, 8, 891, 30);
    kdlb01 = named(_blue(page, QStringLiteral("Enter Kids Data"), 20, 45, 300, 24), "kdlb01");

    const FamilyKeys keys = place_family_keys(page, {"kdad01", "kdec01", "kdad02", "SnAdl01_6"});
    kdad01 = keys.sponsor_id;
    kdec01 = keys.sponsor_name;
    kdad02 = keys.sort_name;
    SnAdl01_6 = keys.key_fields;
    _hline(page, 20, 144, 891);

    // Two columns of four names: the 1st to 4th, then the 5th to 8th.
    constexpr int column_x[2] = {80, 540}, name_w = 300;
    _column_heading(page, QStringLiteral("Kids Names"), column_x[0], 152, name_w);
    _column_heading(page, QStringLiteral("Kids Names (cont)"), column_x[1], 152, name_w);
    const char* const place_labels[8] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    ScreenWidget<Entry>* const names[8] = {&kdnm01, &kdnm02, &kdnm03, &kdnm04, &kdnm05, &kdnm06, &kdnm07, &kdnm08};
    const char* const object_names[8] = {"kdnm01", "kdnm02", "kdnm03", "kdnm04", "kdnm05", "kdnm06", "kdnm07", "kdnm08"};
    // The three arrays run in step, so one index gives the label, the member and the object name
    // of the same child. Place 5, for example, gives column 1 and row 1: "6th" gets its entry at x
    // 540, y 178 + 28 = 206.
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
