#ifdef _WIN32

#include "platform/shell_verbs.h"
#include "platform/file_system.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <windows.h>
#include <shellapi.h>

void print_with_shell_verb(const std::filesystem::path& file)
{
    // The shell takes backslashes only.
    const std::wstring native = std::filesystem::path(file).make_preferred().wstring();
    SHELLEXECUTEINFOW request {};
    request.cbSize = sizeof request;
    // Wait for the request to be handed over, since the program goes on at once; show no
    // box of the shell's own, since the failure is reported by the caller.
    request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = L"print";
    request.lpFile = native.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (::ShellExecuteExW(&request))
        return;
    const DWORD error = ::GetLastError();
    const std::string name = utf8_of(file);
    if (error == ERROR_NO_ASSOCIATION)
        throw std::runtime_error("No program on this computer prints " + name);
    throw std::runtime_error("Could not print " + name + ": " + std::system_category().message(static_cast<int>(error)));
}

#endif
