#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 as the JSON reader and writer accept it: no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool is_valid_utf8(std::string_view text);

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
