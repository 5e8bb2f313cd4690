#pragma once

#include "app/record_store.h"

#include <exception>
#include <stdexcept>
#include <string>

// One step of a report, as it stands in the trace of a failure inside it.
class ReportStep : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one named step of a report. A failure inside it goes on with the step added to its
// trace; a folder that cannot be made goes on unchanged, since the folder-access message
// has been shown and the program is closing.
template <typename Step>
auto report_step(const char* name, Step step)
{
    try {
        return step();
    } catch (const FolderAccessFailure&) {
        throw;
    } catch (...) {
        std::throw_with_nested(ReportStep(name));
    }
}

struct FailureTrace {
    std::string description;  // the failing step's own text
    std::string trace;        // the steps from the outermost to the failure, one a line
};

// Reads the chain of steps that led to a failure and the failure's own text.
FailureTrace trace_of(const std::exception& failure);
