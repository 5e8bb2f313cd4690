/*
 * Builds the participant maintenance screen. The key rows are placed one by one, while the six
 * data rows come from a table that ties each label to a window member, an object name and a y
 * position. Names that are only shown use echo entries, values to type use ordinary ones. The
 * button row comes from a shared helper, and its buttons are copied into the window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/participant_texts.h"

// Participant Entry: the three keys on top, the sponsor's and season's names beside them,
// marked "Key Fields"; under the rule the instructions on the left and the family's names
// and participant values on the right; the button row at the bottom.
void Ui_MainWindow::_build_tab9_participant(QWidget* page)
{
    _title(page, QStringLiteral("Participant Entry"), 20, 8, 891, 30);
    prlbl01 = named(_blue(page, QStringLiteral("Enter Participant Data"), 20, 45, 300, 24), "prlbl01");

    constexpr int key_label_x = 20, key_label_w = 150, key_x = 180, key_w = 180, echo_x = 380, echo_w = 320;
    _blue(page, QStringLiteral("Names"), echo_x, 55, 300, 24);
    _field_label(page, QStringLiteral("Sponsor ID"), key_label_x, 80, key_label_w);
    prad01 = named(_entry(page, key_x, 80, key_w), "prad01");
    prec01 = named(_echo(page, echo_x, 80, echo_w), "prec01");
    _field_label(page, QStringLiteral("Season ID"), key_label_x, 110, key_label_w);
    prad02 = named(_entry(page, key_x, 110, key_w), "prad02");
    prec02 = named(_echo(page, echo_x, 110, echo_w), "prec02");
    _field_label(page, QStringLiteral("Family Sort Name"), key_label_x, 140, key_label_w);
    prad03 = named(_entry(page, key_x, 140, key_w), "prad03");
    // Covers y 76 to 164, the height of the three key rows, and so ties them to the "Key Fields"
    // mark at its right.
    _vline(page, 725, 76, 88);
    _blue(page, QStringLiteral("Key Fields"), 740, 108, 150, 24);
    _hline(page, 20, 174, 891);

    _inst(page, QString::fromUtf8(TXT_PARTICIPANT), 20, 186, 440, 256);

    constexpr int label_x = 470, label_w = 170, field_x = 650, name_w = 261, number_w = 120;
    // The pointer to member lets one loop fill six different members; a new row needs only a new
    // line in the table.
    const struct {
        const char* label;
        ScreenWidget<Entry> Ui_MainWindow::*field;
        const char* name;
        int y;
    } data_fields[] = {
        {"Member Name 1", &Ui_MainWindow::prec03, "prec03", 192},
        {"Member Name 2", &Ui_MainWindow::prec04, "prec04", 222},
        {"Member Name 3", &Ui_MainWindow::prec05, "prec05", 252},
        {"Random Number", &Ui_MainWindow::prad04, "prad04", 300},
        {"Season Group", &Ui_MainWindow::prad05, "prad05", 330},
        {"Family Members", &Ui_MainWindow::prad06, "prad06", 360},
    };
    for (const auto& field : data_fields) {
        _field_label(page, QString::fromLatin1(field.label), label_x, field.y, label_w);
        // The y position decides the kind of row: 192, 222 and 252 lie above 300 and give wide
        // read-only echoes, while 300, 330 and 360 give narrow entries. Moving a row across y 300
        // therefore also changes whether it can be edited.
        const bool member_name = field.y < 300;
        Entry* entry = member_name ? _echo(page, field_x, field.y, name_w) : _entry(page, field_x, field.y, number_w);
        this->*(field.field) = named(entry, field.name);
    }

    const MaintenanceButtons buttons = _maintenance_buttons(page, QStringLiteral("pr"), true);
    praddb = buttons.add;
    prfndb = buttons.find;
    prnxtb = buttons.next;
    prbckb = buttons.back;
    prupdb = buttons.update;
    prdelb = buttons.remove;
}
