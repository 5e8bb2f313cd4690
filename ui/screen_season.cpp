/*
 * Builds the season maintenance screen in three bands: the keys, the leader's data, and the
 * instructions beside the date, status and composition fields. The widgets are placed one by one,
 * with the y positions written out, and stored in the window's members. The button row comes from
 * a shared helper that returns its six buttons in a struct.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"

// Season Entry: the two keys with their names on top, marked "Key Fields"; the leader's
// data under the rule; the instructions at the lower left with the date, status and
// composition beside them; the button row at the bottom.
void Ui_MainWindow::_build_tab4_season(QWidget* page)
{
    _title(page, QStringLiteral("Season Entry"), 20, 8, 891, 30);
    seadl01 = named(_blue(page, QStringLiteral("Enter Sponsor & Season IDs"), 20, 45, 500, 24), "seadl01");

    seadl02 = named(_blue(page, QStringLiteral("Names"), 330, 70, 200, 24), "seadl02");
    _lbl(page, QStringLiteral("Sponsor ID"), 20, 96, 120, 24);
    sead01 = named(_entry(page, 150, 97, 160), "sead01");
    seec01 = named(_echo(page, 330, 97, 320), "seec01");
    _lbl(page, QStringLiteral("Season ID"), 20, 128, 120, 24);
    sead02 = named(_entry(page, 150, 129, 160), "sead02");
    // The season's name is an ordinary entry because it is typed on this screen, whereas the
    // sponsor's name above it is an echo that is only displayed.
    sead03 = named(_entry(page, 330, 129, 320), "sead03");
    // Runs from y 94 to 154, beside both key rows.
    _vline(page, 670, 94, 60);
    SnAdl03 = named(_blue(page, QStringLiteral("Key Fields"), 684, 112, 150, 24), "SnAdl03");

    _hline(page, 20, 166, 891);

    _lbl(page, QStringLiteral("Leader Name"), 20, 176, 290, 24);
    _lbl(page, QStringLiteral("Phone"), 330, 176, 170, 24);
    _lbl(page, QStringLiteral("Email Address"), 520, 176, 391, 24);
    sead06 = named(_entry(page, 20, 202, 290), "sead06");
    sead07 = named(_entry(page, 330, 202, 170), "sead07");
    sead08 = named(_entry(page, 520, 202, 391), "sead08");

    // Each label's width is derived from these two: 735 - 560 - 10 = 165, which leaves ten pixels
    // before the field. The fields end at 735 + 176 = 911, level with the right end of the rule
    // above, which is 20 + 891.
    constexpr int label_x = 560;
    constexpr int field_x = 735;
    constexpr int field_w = 176;
    _lbl(page, QStringLiteral("Kickoff Meeting Date"), label_x, 250, field_x - label_x - 10, 24);
    sead09 = named(_entry(page, field_x, 251, field_w), "sead09");
    _lbl(page, QStringLiteral("Season Status"), label_x, 292, field_x - label_x - 10, 24);
    secb01 = named(_combo(page, {QStringLiteral("Open"), QStringLiteral("Closed"), QStringLiteral("Archive")},
                       field_x, 293, field_w),
        "secb01");
    _lbl(page, QStringLiteral("Group Composition"), label_x, 334, field_x - label_x - 10, 24);
    secb02 = named(_combo(page,
                       {QStringLiteral("Adults Only"), QStringLiteral("Adults & Kids"), QStringLiteral("Adults & Youth"),
                           QStringLiteral("Adults, Kids & Youth")},
                       field_x, 335, field_w),
        "secb02");

    // The box ends at x 540, 20 pixels before the labels at its right, so widening it further
    // would run into them.
    _inst(page, QString::fromUtf8(TXT_SEASON), 20, 244, 520, 196);

    const MaintenanceButtons buttons = _maintenance_buttons(page, QStringLiteral("se"), true);
    seaddb = buttons.add;
    sefndb = buttons.find;
    senxtb = buttons.next;
    sebckb = buttons.back;
    seupdb = buttons.update;
    sedelb = buttons.remove;
}
