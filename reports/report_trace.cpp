/*
 * Turns a chain of nested exceptions into text, recursing from the outermost step inward so that
 * the failure itself comes last.
 */
#include "reports/report_trace.h"

#include "app/failure_type.h"

namespace {

void follow(const std::exception& failure, FailureTrace& trace)
{
    if (dynamic_cast<const ReportStep*>(&failure)) {
        trace.trace += std::string("  in ") + failure.what() + "\n";
    } else {
        // Overwritten at each deeper level, so the innermost failure that is not a step supplies
        // the description.
        trace.description = failure.what();
        trace.trace += failure_type_name(failure) + ": " + failure.what() + "\n";
    }
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& inner) {
        follow(inner, trace);
    } catch (...) {
        trace.description = "an unknown failure";
        trace.trace += "an unknown failure\n";
    }
}

}

FailureTrace trace_of(const std::exception& failure)
{
    FailureTrace trace;
    trace.trace = "Traceback (most recent call last):\n";
    follow(failure, trace);
    return trace;
}
