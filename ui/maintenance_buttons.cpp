/*
 * Places a screen's maintenance buttons in numbered slots of one row and names each by joining the
 * screen's prefix to a fixed suffix: "ad" and "addb" give "adaddb".
 */
#include "ui/Ui_MainWindow.h"

Ui_MainWindow::MaintenanceButtons Ui_MainWindow::_maintenance_buttons(QWidget* page, const QString& prefix,
    bool with_walk)
{
    const auto place = [&](const char* caption, const char* suffix, int slot, const char* colour) {
        Button* button = _btn(page, QString::fromLatin1(caption), button_x(slot), BUTTON_ROW_Y, BUTTON_WIDTH,
            BUTTON_HEIGHT, QString::fromLatin1(colour));
        button->setObjectName(prefix + QString::fromLatin1(suffix));
        return button;
    };
    MaintenanceButtons buttons;
    buttons.add = place("Add", "addb", 0, BTN_GREEN);
    buttons.find = place("Find", "fndb", 1, BTN_GREEN);
    // Slots are fixed numbers, so without Next and Back places 2 and 3 stay empty and Update keeps
    // slot 4.
    if (with_walk) {
        buttons.next = place("Next", "nxtb", 2, BTN_GREEN);
        buttons.back = place("Back", "bckb", 3, BTN_GREEN);
    }
    buttons.update = place("Update", "updb", 4, BTN_GREEN);
    buttons.remove = place("Delete", "delb", 5, BTN_YELLOW);
    return buttons;
}
