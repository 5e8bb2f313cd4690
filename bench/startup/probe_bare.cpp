#include <QApplication>
#include <QMainWindow>
#include <QTest>

// The yardstick: a bare Qt program showing one empty main window.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFixedSize(929, 614);
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}
