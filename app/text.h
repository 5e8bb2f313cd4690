/*
 * Converts between the UTF-8 strings of the records and QString; a path goes by way of UTF-16,
 * whatever its native encoding.
 */
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

// Records hold UTF-8 text; the screens hold QString.
inline QString to_qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string to_std(const QString& text) { return text.toStdString(); }
inline QString path_text(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }
