#include "ui/screen_stack.h"

ScreenStack::ScreenStack(std::function<void(int)> build_screen, QWidget* parent)
    : QStackedWidget(parent), build_screen_(std::move(build_screen))
{
}

void ScreenStack::setCurrentIndex(int index)
{
    // Built while still hidden, its widgets show with the screen.
    if (index >= 0 && index < count())
        build_screen_(index);
    QStackedWidget::setCurrentIndex(index);
}
