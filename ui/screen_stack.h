#pragma once

#include <QStackedWidget>

#include <functional>

// The window's page stack. Selecting a screen builds it first, the one time it is needed, so
// start-up builds only the screen it shows.
class ScreenStack : public QStackedWidget {
    Q_OBJECT
public:
    ScreenStack(std::function<void(int)> build_screen, QWidget* parent);

public Q_SLOTS:
    void setCurrentIndex(int index);

private:
    std::function<void(int)> build_screen_;
};
