#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ChildRun {
    std::chrono::steady_clock::time_point started;   // just before the program was started
    std::string output;                              // all it wrote to its standard output
};

// Runs a program (arguments[0]) with its arguments and waits for it to end; its standard
// error stays this process's. Throws when it cannot be started or ends other than with 0.
ChildRun run_child(const std::vector<std::string>& arguments);
