#include "app/utf8_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

bool is_valid_utf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        while (end - p >= 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, p, sizeof chunk);
            if (chunk & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::ptrdiff_t following;
        std::uint32_t code_point;
        std::uint32_t smallest;
        if ((lead & 0xE0) == 0xC0) {
            following = 1;
            code_point = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            following = 2;
            code_point = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            following = 3;
            code_point = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        if (end - p <= following)
            return false;
        for (std::ptrdiff_t i = 1; i <= following; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code_point = (code_point << 6) | (p[i] & 0x3F);
        }
        if (code_point < smallest || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
            return false;
        p += following + 1;
    }
    return true;
}
