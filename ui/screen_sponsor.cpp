#include "ui/Ui_MainWindow.h"

void Ui_MainWindow::_build_tab3_sponsor(QWidget* page)
{
    _title(page, QStringLiteral("Sponsor Entry"), 20, 8, 891, 30);
    spedl1 = named(_blue(page, QStringLiteral("Enter Sponsor ID"), 20, 45, 500, 24), "spedl1");
}
