#pragma once

#include <QString>

#include <filesystem>
#include <string>

// Records hold UTF-8 text; the screens hold QString.
inline QString to_qt(const std::string& text) { return QString::fromStdString(text); }
inline std::string to_std(const QString& text) { return text.toStdString(); }
inline QString path_text(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }
