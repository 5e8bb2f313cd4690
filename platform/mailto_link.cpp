/*
 * Builds a mailto: link by encoding each part separately, so that only the separators added here
 * act as link syntax.
 */
#include "platform/mailto_link.h"

namespace {

// Explicit ASCII ranges keep the result independent of the locale.
bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

std::string percent_encoded(std::string_view text, bool address)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text) {
        // A plain char may be negative; unsigned keeps both hex indexes within 0 to 15. The two
        // UTF-8 bytes of "é" become %C3%A9.
        const auto c = static_cast<unsigned char>(byte);
        if (unreserved(c) || (address && c == '@')) {
            encoded += byte;
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

}

std::string mailto_link(std::string_view to, std::string_view subject, std::string_view body)
{
    return "mailto:" + percent_encoded(to, true) + "?subject=" + percent_encoded(subject, false)
        + "&body=" + percent_encoded(body, false);
}
