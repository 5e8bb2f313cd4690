#pragma once

#include <functional>
#include <vector>

// Runs one operation started by the user; a failure escaping it is written to standard
// output as "[UI Signal Error] <text>" instead of reaching the event loop.
void run_reporting_failure(const std::function<void()>& operation);

// What a button press runs: every connected operation in order. A failure inside one is
// written to standard output as "[UI Signal Error] <text>" and the next one still runs.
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
