/*
 * Checks what the two signal types do with their connections and with operations that throw.
 * ClickSignal runs its connections in order, contains a failure, writes it to standard output and
 * hands it to the failure display; TriggeredSignal keeps one connection and lets the exception
 * through. CapturedStream and CollectedFailures replace the real output and display for one test
 * and undo that when they go out of scope.
 */
#include "ui/signals.h"

#include "tests/ui/captured_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

TEST(ClickSignal, RunsEveryConnectionInOrderAsOftenAsConnected)
{
    std::string log;
    ClickSignal signal;
    // Kept in a variable so that the very same operation can be connected twice; connecting it
    // again must not be taken for a duplicate.
    const auto add_a = [&log] { log += 'A'; };
    signal.connect(add_a);
    signal.connect([&log] { log += 'B'; });
    signal.connect(add_a);

    signal.emit();
    EXPECT_EQ(log, "ABA");
    signal.emit();
    EXPECT_EQ(log, "ABAABA");
}

TEST(ClickSignal, FailureInFirstRunOfATwiceConnectedOperationLeavesTheSecondRun)
{
    int runs = 0;
    int completed = 0;
    const auto reads_record_file = [&] {
        // The counter is raised before the throw, so the failed run counts in runs but not in
        // completed.
        if (++runs == 1)
            throw std::runtime_error("cannot read sponsor.json");
        ++completed;
    };
    ClickSignal signal;
    signal.connect(reads_record_file);
    signal.connect(reads_record_file);

    CapturedStream out(std::cout);
    EXPECT_NO_THROW(signal.emit());

    EXPECT_EQ(runs, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(out.text(), "[UI Signal Error] cannot read sponsor.json\n");
}

TEST(ClickSignal, FailureThatIsNoStandardExceptionIsContainedToo)
{
    bool next_ran = false;
    ClickSignal signal;
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // escape.
    signal.connect([] { throw 42; });
    signal.connect([&next_ran] { next_ran = true; });

    CapturedStream out(std::cout);
    EXPECT_NO_THROW(signal.emit());

    EXPECT_TRUE(next_ran);
    const std::string written = out.text();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the prefix.
    EXPECT_EQ(written.rfind("[UI Signal Error] ", 0), 0u) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
}

TEST(TriggeredSignal, SecondConnectReplacesTheFirst)
{
    std::string log;
    TriggeredSignal signal;
    // Emitting before anything is connected must do nothing.
    EXPECT_NO_THROW(signal.emit());

    signal.connect([&log] { log += "first"; });
    signal.connect([&log] { log += "second"; });
    signal.emit();

    EXPECT_EQ(log, "second");
}

TEST(TriggeredSignal, LeavesAFailureToTheMenuItemThatEmitsIt)
{
    TriggeredSignal signal;
    signal.connect([] { throw std::runtime_error("no season file"); });

    EXPECT_THROW(signal.emit(), std::runtime_error);
}

namespace {
// Installs a display that collects what it is shown, for the length of one test.
class CollectedFailures {
public:
    CollectedFailures()
    {
        // The display holds a pointer to this object, so the destructor has to remove it before
        // the object is gone.
        set_failure_display([this](const std::exception& failure) { shown.push_back(failure.what()); });
    }
    ~CollectedFailures() { set_failure_display({}); }
    std::vector<std::string> shown;
};
}

TEST(ClickSignal, ShowsEachContainedFailureAfterLoggingIt)
{
    CollectedFailures failures;
    ClickSignal signal;
    signal.connect([] { throw std::runtime_error("SPadm01.json: Is a directory"); });
    signal.connect([] { throw 42; });

    CapturedStream out(std::cout);
    signal.emit();

    // The display takes a std::exception, so the thrown 42 reaches it under a substitute text, the
    // same one that is logged.
    EXPECT_EQ(failures.shown, (std::vector<std::string>{"SPadm01.json: Is a directory", "unknown failure"}));
    EXPECT_EQ(out.text(), "[UI Signal Error] SPadm01.json: Is a directory\n[UI Signal Error] unknown failure\n");
}

TEST(RunReportingFailure, LogsWithoutShowing)
{
    CollectedFailures failures;
    CapturedStream out(std::cout);
    run_reporting_failure([] { throw std::runtime_error("SPadm01.json is not a Json list"); });

    // The display is installed, so an empty list means that it was not called.
    EXPECT_TRUE(failures.shown.empty());
    EXPECT_EQ(out.text(), "[UI Signal Error] SPadm01.json is not a Json list\n");
}
