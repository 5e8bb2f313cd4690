/*
 * Works out the user's Documents folder and where the running program finds its own files. On
 * Windows the program files sit beside the executable; elsewhere the layout on disk decides
 * between a build and an installed copy.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include "platform/registry_documents.h"
#endif

namespace {

// Qt writes forward slashes on Windows too; the paths shown and handed on use the system's.
std::filesystem::path to_path(const QString& text)
{
    return std::filesystem::path(text.toStdU16String()).make_preferred();
}

}

std::filesystem::path find_documents_dir()
{
#ifdef Q_OS_WIN
    std::error_code ignored;
    // The error_code overload does not throw, so an unreadable or vanished folder just leads to
    // the fallback.
    if (const auto personal = registry_documents_dir(); personal && std::filesystem::is_directory(*personal, ignored))
        return *personal;
#else
    // QStandardPaths reads the XDG user-dirs settings and falls back to ~/Documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can report the home folder itself as the documents folder; for /home/ann the result is
    // then /home/ann/Documents.
    if (!documents.isEmpty() && documents != QDir::homePath())
        return to_path(documents);
#endif
    return to_path(QDir::homePath()) / "Documents";
}

ProgramFiles locate_program_files(const std::filesystem::path& executable_dir,
    const std::filesystem::path& user_config_dir, const std::filesystem::path& system_settings_dir)
{
    std::error_code ignored;
    // Folds any ".." by text alone: /usr/bin joined with ../share/x becomes /usr/share/x.
    const std::filesystem::path shared_data = (executable_dir / VELMORA_SHARED_DATA_FROM_BIN).lexically_normal();
    // No packaged settings marks a build run from its own folder.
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
