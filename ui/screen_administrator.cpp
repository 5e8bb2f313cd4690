#include "ui/Ui_MainWindow.h"

void Ui_MainWindow::_build_tab2_administrator(QWidget* page)
{
    _title(page, QStringLiteral("Administrator Entry"), 20, 8, 891, 30);
    addal01 = named(_blue(page, QStringLiteral("Enter Administrator ID"), 20, 45, 500, 24), "addal01");
}
