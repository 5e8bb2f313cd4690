#ifdef _WIN32

#include "platform/shell_verbs.h"
#include "platform/file_system.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <windows.h>
#include <shellapi.h>

namespace {

// Runs a verb on a file or link; the system's error code when no program takes it, else 0.
DWORD run_shell_verb(const wchar_t* verb, const std::wstring& target)
{
    SHELLEXECUTEINFOW request {};
    request.cbSize = sizeof request;
    // Wait for the request to be handed over, since the program goes on at once; show no
    // box of the shell's own, since the failure is reported by the caller.
    request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = verb;
    request.lpFile = target.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (::ShellExecuteExW(&request))
        return 0;
    return ::GetLastError();
}

std::string system_message(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

}

void print_with_shell_verb(const std::filesystem::path& file)
{
    // The shell takes backslashes only.
    const DWORD error = run_shell_verb(L"print", std::filesystem::path(file).make_preferred().wstring());
    if (error == 0)
        return;
    const std::string name = utf8_of(file);
    if (error == ERROR_NO_ASSOCIATION)
        throw std::runtime_error("No program on this computer prints " + name);
    throw std::runtime_error("Could not print " + name + ": " + system_message(error));
}

void open_link_with_shell_verb(const std::wstring& link)
{
    const DWORD error = run_shell_verb(L"open", link);
    if (error == 0)
        return;
    if (error == ERROR_NO_ASSOCIATION)
        throw std::runtime_error("No mail program is set up on this computer.");
    throw std::runtime_error("The mail program could not be started: " + system_message(error));
}

#endif
