#include "platform/system_shell.h"

#ifdef Q_OS_WIN
#include "platform/mail_program.h"
#include "platform/shell_verbs.h"
#else
#include "platform/tool_process.h"
#endif

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

QString seconds(std::chrono::milliseconds limit) { return QString::number(double(limit.count()) / 1000.0); }

void open_with_desktop(const QString& path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        fail(QStringLiteral("No program could open ") + path);
}

}

#ifdef Q_OS_WIN

void SystemShell::print(const QString& path) { print_with_shell_verb(std::filesystem::path(path.toStdU16String())); }

void SystemShell::open(const QString& path) { open_with_desktop(path); }

ComposedMessage SystemShell::compose(const MailMessage& message)
{
    const MailText text{message.to.toStdString(), message.subject.toStdString(), message.body.toStdString(),
        std::filesystem::path(message.attachment.toStdU16String())};
    const std::uintptr_t parent = window_ ? std::uintptr_t(window_->winId()) : 0;
    return compose_with_mail_program(text, parent) == MailOpened::WithAttachment ? ComposedMessage::WithAttachment
                                                                                   : ComposedMessage::WithoutAttachment;
}

#else

void SystemShell::print(const QString& path)
{
    // "--" ends the options, so a file name can never be read as one.
    const ToolRun run = run_tool(QStringLiteral("lp"), {QStringLiteral("--"), path}, limits_.print, AtLimit::Stop,
        QStringLiteral("No print command (lp) is installed on this computer."));
    if (!run.finished)
        fail(QStringLiteral("lp gave no answer within %1 seconds; the report was not printed.").arg(seconds(limits_.print)));
    if (!run.ended_well)
        fail(tool_failure_text(QStringLiteral("lp"), run));
}

void SystemShell::open(const QString& path)
{
    const QString no_viewer = QStringLiteral("No application is associated with PDF files.");
    std::optional<ToolRun> query;
    try {
        query = run_tool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
            QStringLiteral("application/pdf")}, limits_.query, AtLimit::Stop, QString());
    } catch (const std::runtime_error&) {
        // Without xdg-mime the desktop's own opener gives the answer.
    }
    const bool names_none = query && query->ended_well && query->output.trimmed().isEmpty();
    if (!names_none) {
        open_with_desktop(path);
        return;
    }
    // No application is registered for PDF files, though xdg-open may still find one
    // (a mailcap entry, a web browser): its exit status decides.
    const ToolRun run
        = run_tool(QStringLiteral("xdg-open"), {path}, limits_.hand_over, AtLimit::LetRun, no_viewer, &waiting_openers_);
    if (run.finished && !run.ended_well)
        fail(no_viewer + QLatin1Char('\n') + tool_failure_text(QStringLiteral("xdg-open"), run));
}

ComposedMessage SystemShell::compose(const MailMessage& message)
{
    // The address goes in as the value of --to, so that it is always taken as an address:
    // never as an option, nor as a whole mailto: link of its own. Qt hands the arguments
    // over in UTF-8 whatever the locale, which --utf8 tells xdg-email.
    const QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
        QStringLiteral("--body"), message.body, QStringLiteral("--attach"), message.attachment, QStringLiteral("--to"),
        message.to};
    const ToolRun run = run_tool(QStringLiteral("xdg-email"), arguments, limits_.hand_over, AtLimit::LetRun,
        QStringLiteral("No mail program can be started: xdg-email is not installed on this computer."),
        &waiting_openers_);
    if (run.finished && !run.ended_well)
        fail(tool_failure_text(QStringLiteral("xdg-email"), run));
    return ComposedMessage::WithAttachment;
}

#endif
