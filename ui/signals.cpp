#include "ui/signals.h"

#include <exception>
#include <iostream>

void run_reporting_failure(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::exception& failure) {
        std::cout << "[UI Signal Error] " << failure.what() << std::endl;
    } catch (...) {
        std::cout << "[UI Signal Error] unknown failure" << std::endl;
    }
}

void ClickSignal::emit() const
{
    // A copy, so an operation may connect more without disturbing this run.
    const auto operations = operations_;
    for (const auto& operation : operations)
        run_reporting_failure(operation);
}
