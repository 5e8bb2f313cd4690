#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include "platform/registry_documents.h"
#endif

namespace {

std::filesystem::path to_path(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

}

std::filesystem::path find_documents_dir()
{
#ifdef Q_OS_WIN
    std::error_code ignored;
    if (const auto personal = registry_documents_dir(); personal && std::filesystem::is_directory(*personal, ignored))
        return *personal;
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
