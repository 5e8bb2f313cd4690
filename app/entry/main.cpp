#include "app/MainApp.h"
#include "platform/production_services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Ties the window to the menu entry velmora.desktop, for the desktop's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    // The windows' class, which the menu entry's StartupWMClass names, whatever name the
    // program was started by.
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    ProductionServices world;
    MainApp window(world.services(), world.packaged_settings());
    world.set_window(&window);
    window.show();
    return application.exec();
}
