#include "app/install_settings.h"

#include "app/conversions.h"

#include <fstream>

InstallSettings read_install_settings(const std::filesystem::path& program_dir)
{
    InstallSettings settings;
    std::ifstream in(program_dir / INSTALL_SETTINGS_FILE);
    std::string line;
    while (std::getline(in, line)) {
        const std::string text = clean(line);
        if (text.empty() || text.front() == ';' || text.front() == '#' || text.front() == '[')
            continue;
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
