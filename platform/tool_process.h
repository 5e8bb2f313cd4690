#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// What a command-line tool did within its time limit.
struct ToolRun {
    bool finished = false;  // false: still running when the limit was reached
    bool ended_well = false;  // finished with exit status 0
    int exit_code = 0;
    QString output;        // standard output
    QString error_output;  // standard error, surrounding blanks removed
};

class QObject;

// What happens to a tool that is still running at the time limit.
enum class AtLimit {
    Stop,     // it has failed: it is killed
    LetRun,   // it has handed the request on and waits for a program the user closes
};

// Runs a tool found on the PATH with an argument list, never through a shell, and waits for
// it up to the limit. A tool let run belongs to the keeper until it ends; when the keeper
// goes first, the tool is ended (not the program it started). Throws std::runtime_error
// with missing_tool when it is not installed, or with the system's words when it cannot be
// started.
ToolRun run_tool(const QString& tool, const QStringList& arguments, std::chrono::milliseconds limit, AtLimit at_limit,
    const QString& missing_tool, QObject* keeper = nullptr);

// The tool's own words for a failed run: its error output, else its exit status.
QString tool_failure_text(const QString& tool, const ToolRun& run);
