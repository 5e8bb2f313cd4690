#include "platform/system_shell.h"

#ifdef Q_OS_WIN
#include "platform/shell_verbs.h"
#endif

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

void SystemShell::print(const QString& path)
{
#ifdef Q_OS_WIN
    print_with_shell_verb(std::filesystem::path(path.toStdU16String()));
#else
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        throw std::runtime_error("No print command (lp) is installed on this computer.");
    // "--" ends the options, so a file name can never be read as one.
    if (!QProcess::startDetached(lp, {QStringLiteral("--"), path}))
        throw std::runtime_error(("Could not start lp for " + path).toStdString());
#endif
}

void SystemShell::open(const QString& path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        throw std::runtime_error(("No program could open " + path).toStdString());
}
