#include "bench/startup/first_frame.h"
#include "ui/theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

// The second yardstick: a bare window that draws one label and one entry in the theme's
// font, which costs the font system's first use on top of the empty window.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFixedSize(929, 614);
    // Both are made in the theme's font, so no other font is ever loaded.
    window.setFont(FONT_NORM);
    auto* label = new QLabel(QStringLiteral("User Name"), &window);
    label->setGeometry(20, 20, 120, 24);
    auto* entry = new QLineEdit(&window);
    entry->setGeometry(150, 20, 240, 24);
    FirstFrame first_frame(window);
    window.show();
    return application.exec();
}
