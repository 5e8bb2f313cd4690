#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#endif

namespace {

std::filesystem::path to_path(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

#ifdef Q_OS_WIN
QString expand_environment(QString text)
{
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    auto match = variable.match(text);
    while (match.hasMatch()) {
        const QString value = qEnvironmentVariable(match.captured(1).toUtf8());
        text.replace(match.capturedStart(), match.capturedLength(), value);
        // Go on after the inserted value, so a value naming a variable is not expanded again.
        match = variable.match(text, match.capturedStart() + value.size());
    }
    return text;
}
#endif

}

std::filesystem::path find_documents_dir()
{
#ifdef Q_OS_WIN
    QSettings shell_folders(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"),
        QSettings::NativeFormat);
    const QString personal = expand_environment(shell_folders.value(QStringLiteral("Personal")).toString());
    if (!personal.isEmpty() && QFileInfo(personal).isDir())
        return to_path(personal);
#else
    // QStandardPaths reads the XDG user-dirs settings and falls back to ~/Documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && documents != QDir::homePath())
        return to_path(documents);
#endif
    return to_path(QDir::homePath()) / "Documents";
}

std::filesystem::path program_dir()
{
    return to_path(QCoreApplication::applicationDirPath());
}
