// The installation settings reader over any bytes: never a crash, and a password it finds is
// never empty and never begins or ends with a blank or holds a line end.
#include "app/install_settings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void check(const std::optional<std::string>& password)
{
    if (password
        && (password->empty() || is_blank(password->front()) || is_blank(password->back())
            || password->find('\n') != std::string::npos))
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const InstallSettings settings = parse_install_settings(std::string_view(reinterpret_cast<const char*>(data), size));
    check(settings.admin_password);
    check(settings.newuser_password);
    return 0;
}
