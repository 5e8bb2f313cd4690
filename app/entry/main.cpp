#include "app/MainApp.h"
#include "platform/production_services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ProductionServices world;
    MainApp window(world.services());
    world.set_window(&window);
    window.show();
    return application.exec();
}
