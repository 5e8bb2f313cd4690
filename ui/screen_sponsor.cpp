/*
 * Builds the sponsor maintenance screen: one key entry above the rule, then four data entries
 * placed by a loop over a table, with the instructions at their left. Widgets go into the window's
 * members, those of the data rows through pointers to members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"

// Sponsor Entry: the Sponsor ID on top, the data fields on the right with the instructions
// to their left, the button row at the bottom.
void Ui_MainWindow::_build_tab3_sponsor(QWidget* page)
{
    _title(page, QStringLiteral("Sponsor Entry"), 20, 8, 891, 30);
    spedl1 = named(_blue(page, QStringLiteral("Enter Sponsor ID"), 20, 45, 500, 24), "spedl1");

    _lbl(page, QStringLiteral("Sponsor ID"), 20, 80, 140, 24);
    sped01 = named(_entry(page, 170, 81, 220), "sped01");

    _hline(page, 20, 122, 891);

    constexpr int label_x = 490;
    constexpr int field_x = 630;
    constexpr int field_w = 281;
    spedl2 = named(_blue(page, QStringLiteral("Enter Sponsor Data"), label_x, 136, 300, 24), "spedl2");
    const struct {
        const char* label;
        ScreenWidget<Entry> Ui_MainWindow::*field;
        const char* name;
    } data_fields[] = {
        {"Sponsor Name", &Ui_MainWindow::sped02, "sped02"},
        {"Leader Name", &Ui_MainWindow::sped03, "sped03"},
        {"Phone", &Ui_MainWindow::sped04, "sped04"},
        {"Email", &Ui_MainWindow::sped05, "sped05"},
    };
    // The rows fall at y 176, 218, 260 and 302, in table order, so inserting a row shifts those
    // after it down by 42. Each label is 630 - 490 - 10 = 130 wide, and its entry sits one pixel
    // lower.
    int y = 176;
    for (const auto& field : data_fields) {
        _lbl(page, QString::fromLatin1(field.label), label_x, y, field_x - label_x - 10, 24);
        this->*field.field = named(_entry(page, field_x, y + 1, field_w), field.name);
        y += 42;
    }

    _inst(page, QString::fromUtf8(TXT_SPONSOR), 20, 136, 440, 300);

    const MaintenanceButtons buttons = _maintenance_buttons(page, QStringLiteral("sp"), true);
    spaddb = buttons.add;
    spfndb = buttons.find;
    spnxtb = buttons.next;
    spbckb = buttons.back;
    spupdb = buttons.update;
    spdelb = buttons.remove;
}
