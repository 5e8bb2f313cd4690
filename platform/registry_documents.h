#pragma once

#include <filesystem>
#include <optional>

// Windows: the folder that the current user's "Personal" shell folder names in the
// registry (HKEY_CURRENT_USER, Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell
// Folders), its environment variables expanded once; nothing when the value is missing or
// cannot be read. Whether the folder exists is the caller's question.
std::optional<std::filesystem::path> registry_documents_dir();
