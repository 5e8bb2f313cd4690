#pragma once

class Ui_MainWindow;

// Builds the screen of that index, unless it is built already.
void build_screen_of(Ui_MainWindow& ui, int screen);

// A widget of one screen. Screens are built when first shown, so the first reach for one of
// their widgets (an operation, a test) builds the screen, and the widget is there as if the
// whole window had been built at start-up.
template <typename W>
class ScreenWidget {
public:
    ScreenWidget(Ui_MainWindow* ui, int screen) : ui_(ui), screen_(screen) {}

    // The screen's builder hands over the widget it made.
    ScreenWidget& operator=(W* widget)
    {
        widget_ = widget;
        return *this;
    }

    W* operator->() const { return widget(); }
    operator W*() const { return widget(); }

private:
    W* widget() const
    {
        if (!widget_)
            build_screen_of(*ui_, screen_);
        return widget_;
    }

    Ui_MainWindow* ui_;
    int screen_;
    W* widget_ = nullptr;
};
