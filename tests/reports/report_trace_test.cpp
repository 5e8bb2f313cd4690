/*
 * Nests report_step calls around a throwing step and checks the trace that trace_of builds from
 * the caught exception, outermost step first.
 */
#include "reports/report_trace.h"

#include "reports/pdf_canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportTrace, TheTraceNamesEveryStepFromTheOutermostAndTheFailureItself)
{
    try {
        report_step("print_participant_group_roster", [] {
            report_step("saving the report file", [] { throw ReportFailure("disk full"); });
        });
        FAIL() << "no failure";
    } catch (const std::exception& failure) {
        const FailureTrace trace = trace_of(failure);
        EXPECT_EQ(trace.description, "disk full");
        EXPECT_EQ(trace.trace,
            "Traceback (most recent call last):\n"
            "  in print_participant_group_roster\n"
            "  in saving the report file\n"
            "ReportFailure: disk full\n");
    }
}

TEST(ReportTrace, AFolderThatCannotBeMadeGoesOnUnchanged)
{
    // The exception must come through report_step with its own type, so that a handler for
    // FolderAccessFailure still catches it.
    EXPECT_THROW(report_step("drawing", [] { throw FolderAccessFailure("/nowhere", "denied"); }), FolderAccessFailure);
}

}
