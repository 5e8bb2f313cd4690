#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// velmora-install.ini: the initial passwords of the two first-run accounts. A missing file or
// key leaves that password unset.
struct InstallSettings {
    std::optional<std::string> admin_password;
    std::optional<std::string> newuser_password;
};

inline constexpr const char* INSTALL_SETTINGS_FILE = "velmora-install.ini";

// The installation settings of a packaged program: the package writes the system's file, which
// only root can read; a user's own file takes precedence over it.
struct PackagedSettings {
    std::filesystem::path user_file;
    std::filesystem::path system_file;

    // The user's file when there is one, else the system's.
    const std::filesystem::path& file_in_use() const;
};

InstallSettings read_install_settings_file(const std::filesystem::path& file);

// The file the setup script writes into the program's folder.
InstallSettings read_install_settings(const std::filesystem::path& program_dir);
// The settings written in the text of such a file.
InstallSettings parse_install_settings(std::string_view text);
