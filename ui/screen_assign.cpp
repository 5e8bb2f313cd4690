#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"
#include "ui/palette.h"

// Assign Groups: the two keys with their names, the three limits side by side over a rule,
// the two buttons, the two results with the advice field beside them, and the instructions below.
void Ui_MainWindow::_build_tab13_assign(QWidget* page)
{
    _title(page, QStringLiteral("Assign Participant Dinner Groups"), 20, 8, 891, 30);
    aslbl01 = named(_blue(page, QStringLiteral("Enter Sponsor & Season IDs"), 20, 45, 500, 24), "aslbl01");

    _field_label(page, QStringLiteral("Sponsor ID"), 20, 80, 150);
    aspsp = named(_entry(page, 180, 80, 180), "aspsp");
    _blue(page, QStringLiteral("Name"), 380, 78, 60, 24);
    aspec1 = named(_echo(page, 440, 80, 360), "aspec1");
    _field_label(page, QStringLiteral("Season ID"), 20, 110, 150);
    aspse = named(_entry(page, 180, 110, 180), "aspse");
    _blue(page, QStringLiteral("Name"), 380, 108, 60, 24);
    aspec2 = named(_echo(page, 440, 110, 360), "aspec2");

    _field_label(page, QStringLiteral("Max Families"), 20, 145, 150);
    aspmf = named(_entry(page, 180, 145, 50), "aspmf");
    _field_label(page, QStringLiteral("Max Group Size"), 250, 145, 150);
    aspms = named(_entry(page, 410, 145, 50), "aspms");
    _field_label(page, QStringLiteral("Look Back Seasons"), 480, 145, 170);
    asplb = named(_entry(page, 660, 145, 50), "asplb");
    _hline(page, 20, 180, 891);

    prasgb1 = named(_btn(page, QStringLiteral("Assign Participant Dinner Groups"), 180, 192, 300, 32), "prasgb1");
    // Beside it, in the room to its right, so nothing else moves.
    prasgb2 = named(_btn(page, QStringLiteral("Find Best Groups"), 500, 192, 210, 32), "prasgb2");
    _field_label(page, QStringLiteral("Dinner Groups Assigned Date"), 20, 238, 230);
    aspec3 = named(_echo(page, 260, 238, 120), "aspec3");
    _field_label(page, QStringLiteral("Dinner Groups Assigned"), 20, 266, 230);
    aspec4 = named(_echo(page, 260, 266, 120), "aspec4");

    // Beside the results: limits that would work after a failed run, a check of the groups
    // after a saved one.
    asadvice = named(new PlainText(page), "asadvice");
    asadvice->setGeometry(400, 232, 511, 60);
    asadvice->setReadOnly(true);
    asadvice->setFocusPolicy(Qt::NoFocus);
    set_field_colours(asadvice);

    _inst(page, QString::fromUtf8(TXT_ASSIGN), 20, 300, 891, 190);
}
