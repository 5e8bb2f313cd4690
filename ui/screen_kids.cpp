#include "ui/Ui_MainWindow.h"

void Ui_MainWindow::_build_tab6_kids(QWidget* page)
{
    _title(page, QStringLiteral("Kids Entry"), 20, 8, 891, 30);
    kdlb01 = named(_blue(page, QStringLiteral("Enter Kids Data"), 20, 45, 500, 24), "kdlb01");
}
