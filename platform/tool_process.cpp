#include "platform/tool_process.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>
#include <stdexcept>

namespace {

// The tool's output goes to files rather than pipes, so that a program it leaves running
// never writes into a pipe that this program has closed.
std::unique_ptr<QTemporaryFile> output_file()
{
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        throw std::runtime_error(("No temporary file for a tool's output: " + file->errorString()).toStdString());
    return file;
}

QString text_of(QTemporaryFile& file)
{
    file.seek(0);
    return QString::fromLocal8Bit(file.readAll());
}

}

ToolRun run_tool(const QString& tool, const QStringList& arguments, std::chrono::milliseconds limit, AtLimit at_limit,
    const QString& missing_tool, QObject* keeper)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        throw std::runtime_error(missing_tool.toStdString());
    const std::unique_ptr<QTemporaryFile> output = output_file();
    const std::unique_ptr<QTemporaryFile> errors = output_file();
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(output->fileName());
    process->setStandardErrorFile(errors->fileName());
    process->start();
    if (!process->waitForStarted()) {
        const QString reason = process->errorString();
        delete process;
        throw std::runtime_error(QStringLiteral("%1 could not be started: %2").arg(tool, reason).toStdString());
    }
    ToolRun run;
    run.finished = process->waitForFinished(int(limit.count()));
    if (!run.finished && at_limit == AtLimit::LetRun) {
        // The tool waits for the program it started, which the user closes; it is
        // reaped when it ends.
        process->setParent(keeper);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return run;
    }
    if (!run.finished) {
        process->kill();
        process->waitForFinished();
    }
    run.exit_code = process->exitCode();
    run.ended_well = run.finished && process->exitStatus() == QProcess::NormalExit && run.exit_code == 0;
    delete process;
    run.output = text_of(*output);
    // A tool names itself by the path it was started with; the user knows it by its name.
    run.error_output = text_of(*errors).replace(program + QStringLiteral(": "), tool + QStringLiteral(": ")).trimmed();
    return run;
}

QString tool_failure_text(const QString& tool, const ToolRun& run)
{
    if (!run.error_output.isEmpty())
        return run.error_output;
    return QStringLiteral("%1 ended with exit status %2.").arg(tool).arg(run.exit_code);
}
