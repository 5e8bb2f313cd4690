#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

// A bare window that draws one label and one entry: what loading the fonts alone costs.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFixedSize(929, 614);
    auto* label = new QLabel(QStringLiteral("User Name"), &window);
    label->setGeometry(20, 20, 120, 24);
    auto* entry = new QLineEdit(&window);
    entry->setGeometry(150, 20, 240, 24);
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}
