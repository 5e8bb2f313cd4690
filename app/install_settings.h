#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// velmora-install.ini in the program's folder: the initial passwords of the two first-run
// accounts, written by the setup script. A missing file or key leaves that password unset.
struct InstallSettings {
    std::optional<std::string> admin_password;
    std::optional<std::string> newuser_password;
};

inline constexpr const char* INSTALL_SETTINGS_FILE = "velmora-install.ini";

InstallSettings read_install_settings(const std::filesystem::path& program_dir);
// The settings written in the text of such a file.
InstallSettings parse_install_settings(std::string_view text);
