#include "reports/report_trace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

std::string type_name(const std::exception& failure)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(failure).name());
}

void follow(const std::exception& failure, FailureTrace& trace)
{
    if (dynamic_cast<const ReportStep*>(&failure)) {
        trace.trace += std::string("  in ") + failure.what() + "\n";
    } else {
        trace.description = failure.what();
        trace.trace += type_name(failure) + ": " + failure.what() + "\n";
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
