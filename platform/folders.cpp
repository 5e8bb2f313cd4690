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

ProgramFiles locate_program_files(const std::filesystem::path& executable_dir,
    const std::filesystem::path& user_config_dir, const std::filesystem::path& system_settings_dir)
{
    std::error_code ignored;
    const std::filesystem::path shared_data = (executable_dir / VELMORA_SHARED_DATA_FROM_BIN).lexically_normal();
    if (!std::filesystem::is_directory(shared_data, ignored))
        return ProgramFiles{executable_dir, std::nullopt};
    return ProgramFiles{shared_data,
        PackagedSettings{user_config_dir / "Velmora" / INSTALL_SETTINGS_FILE, system_settings_dir / INSTALL_SETTINGS_FILE}};
}

ProgramFiles program_files()
{
#ifdef Q_OS_WIN
    return ProgramFiles{to_path(QCoreApplication::applicationDirPath()), std::nullopt};
#else
    return locate_program_files(to_path(QCoreApplication::applicationDirPath()),
        to_path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        VELMORA_SYSTEM_SETTINGS_DIR);
#endif
}
