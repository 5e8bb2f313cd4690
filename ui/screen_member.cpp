#include "ui/Ui_MainWindow.h"

void Ui_MainWindow::_build_tab5_member(QWidget* page)
{
    _title(page, QStringLiteral("Member Entry"), 20, 8, 891, 30);
    mfadl01 = named(_blue(page, QStringLiteral("Enter Member Data"), 20, 45, 500, 24), "mfadl01");
}
