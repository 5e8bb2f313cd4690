/*
 * Decides whether a text can serve as a file name, by two separate tests: whether it would lead
 * out of its folder, and whether Windows would refuse it. A name must get through both, and device
 * names are compared without regard to the case of ASCII letters.
 */
#include "app/record_store.h"

#include <algorithm>
#include <array>

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool equal_in_any_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// COM and LPT take a digit, or a superscript one, one, two or three.
bool is_port_name(std::string_view stem)
{
    if (stem.size() < 4 || !(equal_in_any_case(stem.substr(0, 3), "COM") || equal_in_any_case(stem.substr(0, 3), "LPT")))
        return false;
    const std::string_view number = stem.substr(3);
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\u00B9" || number == "\u00B2"
        || number == "\u00B3";
}

bool is_device_name(std::string_view name)
{
    // Windows reserves a device name whatever extension follows, so only the part before the first
    // dot counts, less its trailing spaces: "nul .tar.gz" gives "nul".
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    static constexpr std::array<std::string_view, 6> devices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    return is_port_name(stem)
        || std::any_of(devices.begin(), devices.end(), [&](std::string_view device) { return equal_in_any_case(stem, device); });
}

}

bool leads_outside_folder(std::string_view name)
{
    // The length 4 makes the NUL at the end of the list part of the search; without it the view
    // would stop after the colon.
    if (name.empty() || name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos)
        return true;
    return std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; });
}

bool is_refused_by_windows(std::string_view name)
{
    if (name.empty() || name.back() == '.' || name.back() == ' ' || is_device_name(name))
        return true;
    return std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would count
        // as control characters without the cast.
        return static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
    });
}

bool is_refused_file_name(std::string_view name) { return leads_outside_folder(name) || is_refused_by_windows(name); }
