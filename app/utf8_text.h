#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// UTF-8 as the JSON reader and writer accept it: no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// The length of the character outside ASCII that begins at p, before end, in that UTF-8;
// 0 when no valid character begins there.
inline std::size_t utf8_sequence_length(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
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
        return 0;
    }
    if (end - p <= following)
        return 0;
    for (std::ptrdiff_t i = 1; i <= following; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code_point = (code_point << 6) | (p[i] & 0x3F);
    }
    if (code_point < smallest || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
        return 0;
    return static_cast<std::size_t>(following + 1);
}

// One character of UTF-8 text and the bytes it takes; a byte that begins no valid
// character is taken alone with no code point.
struct Utf8Character {
    char32_t code_point = 0;
    std::size_t length = 0;
    bool valid = false;
};
// The first and the last character of a non-empty text.
Utf8Character first_character(std::string_view text);
Utf8Character last_character(std::string_view text);
