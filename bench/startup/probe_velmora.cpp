#include "app/MainApp.h"
#include "bench/startup/first_frame.h"
#include "platform/production_services.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

// Velmora as main() starts it, up to the first frame of the login screen.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    ProductionServices world;
    MainApp window(world.services(), world.packaged_settings());
    world.set_window(&window);
    if (window.ui->tabWidget->currentIndex() != 0)
        return 1;
    FirstFrame first_frame(window);
    window.show();
    return application.exec();
}
