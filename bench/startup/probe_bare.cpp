#include "bench/startup/first_frame.h"

#include <QApplication>
#include <QMainWindow>

// The yardstick: a bare Qt program showing one empty main window.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFixedSize(929, 614);
    FirstFrame first_frame(window);
    window.show();
    return application.exec();
}
