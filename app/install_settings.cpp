/*
 * Reads the initial account passwords from an ini text into optional values. The file readers pass
 * the whole content to parse_install_settings(), which goes through it line by line and ignores
 * section headers, comments and unknown keys.
 */
#include "app/install_settings.h"

#include "app/conversions.h"

#include <fstream>
#include <iterator>

const std::filesystem::path& PackagedSettings::file_in_use() const
{
    // With an error code exists() does not throw; a failed check counts as no user file and the
    // system's is taken.
    std::error_code ignored;
    return std::filesystem::exists(user_file, ignored) ? user_file : system_file;
}

InstallSettings read_install_settings_file(const std::filesystem::path& file)
{
    // A file that cannot be opened yields an empty text, and so settings with neither password
    // set.
    std::ifstream in(file, std::ios::binary);
    return parse_install_settings(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

InstallSettings read_install_settings(const std::filesystem::path& program_dir)
{
    return read_install_settings_file(program_dir / INSTALL_SETTINGS_FILE);
}

InstallSettings parse_install_settings(std::string_view content)
{
    InstallSettings settings;
    while (!content.empty()) {
        const std::size_t line_end = content.find('\n');
        const std::string_view line = content.substr(0, line_end);
        content.remove_prefix(line_end == std::string_view::npos ? content.size() : line_end + 1);
        const std::string text = clean(line);
        if (text.empty() || text.front() == ';' || text.front() == '#' || text.front() == '[')
            continue;
        // Only the first equals sign divides the line, so a password may contain one: "admin=a=b"
        // gives "a=b". When a key is repeated, the last line with a value wins.
        const auto equals = text.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = clean(text.substr(0, equals));
        std::string value = clean(text.substr(equals + 1));
        if (value.empty())
            continue;
        if (key == "admin")
            settings.admin_password = std::move(value);
        else if (key == "newuser")
            settings.newuser_password = std::move(value);
    }
    return settings;
}
