#include "platform/system_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

void SystemShell::print(const QString& path)
{
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        throw std::runtime_error("No print command (lp) is installed on this computer.");
    // "--" ends the options, so a file name can never be read as one.
    if (!QProcess::startDetached(lp, {QStringLiteral("--"), path}))
        throw std::runtime_error(("Could not start lp for " + path).toStdString());
}

void SystemShell::open(const QString& path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        throw std::runtime_error(("No program could open " + path).toStdString());
}
