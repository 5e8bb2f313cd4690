#pragma once

#include <exception>
#include <functional>
#include <vector>

// Shows the user a failure that ended an operation started by a button or a menu item.
// The application object installs one for as long as its window lives.
using FailureDisplay = std::function<void(const std::exception& failure)>;
void set_failure_display(FailureDisplay display);
// Hands a contained failure to the installed display, if there is one.
void display_failure(const std::exception& failure);

// Runs one operation started by the user; a failure escaping it is written to standard
// output as "[UI Signal Error] <text>" instead of reaching the event loop.
void run_reporting_failure(const std::function<void()>& operation);

// What a button press runs: every connected operation in order. A failure inside one is
// written to standard output as "[UI Signal Error] <text>", shown to the user, and the
// next one still runs.
class ClickSignal {
public:
    using Operation = std::function<void()>;

    void connect(Operation operation) { operations_.push_back(std::move(operation)); }
    void emit() const;

private:
    std::vector<Operation> operations_;
};

// What a menu item runs: at most one operation; a later connect replaces it. Failures are
// not contained here but reported by the menu item's handler (see MenuAction).
class TriggeredSignal {
public:
    using Operation = std::function<void()>;

    void connect(Operation operation) { operation_ = std::move(operation); }
    void emit() const
    {
        if (operation_)
            operation_();
    }

private:
    Operation operation_;
};
