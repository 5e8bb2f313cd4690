#include "app/MainApp.h"
#include "platform/production_services.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>
#include <QTest>

// Velmora as main() starts it, ending as soon as the login screen is on show.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ProductionServices world;
    MainApp window(world.services(), world.packaged_settings());
    world.set_window(&window);
    window.show();
    const bool shown = QTest::qWaitForWindowExposed(&window) && window.ui->tabWidget->currentIndex() == 0;
    return shown ? 0 : 1;
}
