#include "ui/signals.h"

#include <iostream>
#include <stdexcept>

namespace {

FailureDisplay& installed_display()
{
    static FailureDisplay display;
    return display;
}

// Runs the operation; a failure escaping it is logged and handed to show.
template <typename Show>
void contain(const std::function<void()>& operation, Show show)
{
    try {
        operation();
    } catch (const std::exception& failure) {
        std::cout << "[UI Signal Error] " << failure.what() << std::endl;
        show(failure);
    } catch (...) {
        const std::runtime_error failure("unknown failure");
        std::cout << "[UI Signal Error] " << failure.what() << std::endl;
        show(failure);
    }
}

}

void set_failure_display(FailureDisplay display) { installed_display() = std::move(display); }

void display_failure(const std::exception& failure)
{
    // A copy, so the display may replace itself while it shows.
    const FailureDisplay display = installed_display();
    if (display)
        display(failure);
}

void run_reporting_failure(const std::function<void()>& operation)
{
    contain(operation, [](const std::exception&) {});
}

void ClickSignal::emit() const
{
    // A copy, so an operation may connect more without disturbing this run.
    const auto operations = operations_;
    for (const auto& operation : operations)
        contain(operation, display_failure);
}
