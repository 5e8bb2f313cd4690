#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <chrono>
#include <unistd.h>

// Ends a start-up probe at its first frame. Once the window's first exposure has been drawn
// and handed to the screen, the probe writes the monotonic clock's reading (nanoseconds) to
// standard output and leaves at once: Qt's clean-up at exit, which loads the font system's
// whole configuration, is no part of starting.
class FirstFrame : public QObject {
public:
    // Watches the window from now on; create it before the window is shown.
    explicit FirstFrame(QWidget& window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || drawing_ || watched != window_.windowHandle()
            || !window_.windowHandle()->isExposed())
            return false;
        // The window draws its exposure inside its own handling of the event; let it, then
        // stop the clock.
        drawing_ = true;
        QCoreApplication::sendEvent(watched, event);
        // steady_clock is the system-wide monotonic clock, so the benchmark can compare it
        // with its own reading of the start.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        const bool written = length > 0 && write(STDOUT_FILENO, line, static_cast<size_t>(length)) == length;
        _exit(written ? 0 : 1);
    }

private:
    QWidget& window_;
    bool drawing_ = false;
};
