/*
 * Checks whole texts as UTF-8 and decodes the character at either end. Both decoders rely on
 * is_valid_utf8 for the strict rules, and last_character finds a start and leaves the decoding to
 * first_character.
 */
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
            // The mask picks the top bit of each of the eight bytes; none set means all are ASCII.
            if (chunk & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const std::size_t length = utf8_sequence_length(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

Utf8Character first_character(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > text.size() || !is_valid_utf8(text.substr(0, length)))
        return {0, 1, false};
    // The shift leaves the lead's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
    // gives U+00E9.
    char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code_point = (code_point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return {code_point, length, true};
}

Utf8Character last_character(std::string_view text)
{
    // A character is at most four bytes: its lead is the last byte that is no continuation.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    const Utf8Character character = first_character(text.substr(start));
    // In "a" followed by a stray 0x80, the character found is one byte long but two remain, so the
    // last byte counts as invalid.
    if (!character.valid || character.length != text.size() - start)
        return {0, 1, false};
    return character;
}
