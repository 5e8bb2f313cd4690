#pragma once

#include <string_view>

// UTF-8 as the JSON reader and writer accept it: no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool is_valid_utf8(std::string_view text);
