#ifdef _WIN32

#include "platform/registry_documents.h"

#include <string>

#include <windows.h>

std::optional<std::filesystem::path> registry_documents_dir()
{
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    // RegGetValueW expands a REG_EXPAND_SZ value itself and then takes it for REG_SZ; the
    // expanded text may need more room than the size first given.
    std::wstring text(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, key, L"Personal",
            RRF_RT_REG_SZ, nullptr, text.data(), &size);
        if (status == ERROR_MORE_DATA) {
            text.resize(size / sizeof(wchar_t) + 1);
            continue;
        }
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        text.resize(size / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0')
            text.pop_back();
        if (text.empty())
            return std::nullopt;
        return std::filesystem::path(text);
    }
    return std::nullopt;
}

#endif
