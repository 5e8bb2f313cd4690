#include "ui/Ui_MainWindow.h"

void Ui_MainWindow::_build_tab4_season(QWidget* page)
{
    _title(page, QStringLiteral("Season Entry"), 20, 8, 891, 30);
    seadl01 = named(_blue(page, QStringLiteral("Enter Sponsor & Season IDs"), 20, 45, 500, 24), "seadl01");
}
