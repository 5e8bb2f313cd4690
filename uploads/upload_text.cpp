/*
 * Turns the raw bytes of an upload into UTF-8 and examines text for mixed encodings, control
 * characters and surrounding blanks. Bytes valid as UTF-8 throughout are kept, less a leading byte
 * order mark; otherwise each byte is read as Windows-1252. The control character search and the
 * trimming count on valid UTF-8 and so belong after decoding, whereas mixed_encoding_line needs
 * the bytes as they were before it.
 */
#include "uploads/upload_text.h"

#include "app/utf8_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F.
constexpr std::array<char32_t, 32> cp1252_high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
    0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte tells the length and each later byte carries six bits: 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The code point starting at text[i] of valid UTF-8; i moves past it.
char32_t next_code_point(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead byte's payload bits. For E2, two bytes follow, the mask is 0x0F and
    // c starts as 2.
    char32_t c = lead & (0x3F >> following);
    for (int k = 0; k < following && i < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return c;
}

// These are the code points with Unicode's White_Space property. The zero width space 0x200B is
// not one of them, so trimming keeps it.
bool is_white_space(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}

char32_t cp1252_code_point(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? cp1252_high[byte - 0x80] : char32_t(byte);
}

std::string decode_upload_text(std::string bytes)
{
    // Worked out in a statement of its own, because within the call below the move could come
    // before the check.
    const bool valid_utf8 = is_valid_utf8(bytes);
    return decode_upload_text(std::move(bytes), valid_utf8);
}

std::string decode_upload_text(std::string bytes, bool valid_utf8)
{
    if (valid_utf8) {
        if (bytes.starts_with(byte_order_mark))
            bytes.erase(0, byte_order_mark.size());
        return bytes;
    }
    std::string text;
    // Bytes from 0x80 up grow to two or three bytes each; the extra eighth saves regrowing when
    // they are few.
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes)
        append_utf8(text, cp1252_code_point(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<std::size_t> mixed_encoding_line(std::string_view bytes)
{
    if (is_valid_utf8(bytes))
        return std::nullopt;
    std::optional<std::size_t> first_invalid;
    bool multi_byte_letter = false;
    for (std::size_t i = 0; i < bytes.size() && !(first_invalid && multi_byte_letter);) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Character c = first_character(bytes.substr(i, 4));
        if (c.valid) {
            multi_byte_letter = true;
            i += c.length;
        } else {
            if (!first_invalid)
                first_invalid = i;
            ++i;
        }
    }
    // Without one valid multi-byte character the text counts as plain Windows-1252, not as mixed.
    if (!multi_byte_letter)
        return std::nullopt;
    return line_of_offset(bytes, *first_invalid);
}

std::size_t line_of_offset(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

namespace {

// Only bytes below 0x20 but tab, line feed and carriage return, DEL and the lead byte 0xC2 of
// the C1 controls can begin a control character.
bool may_begin_control(unsigned char b) { return (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F || b == 0xC2; }

// The place of the first byte from `from` on that may begin a control character; sixteen
// bytes are looked at together, as a text holds few such bytes or none.
std::size_t next_possible_control(std::string_view text, std::size_t from)
{
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const auto all = [](unsigned char b) { return Bytes{} + b; };
    std::size_t i = from;
    for (; i + 16 <= text.size(); i += 16) {
        Bytes bytes;
        // Copied because the text need not be aligned for a 16-byte load.
        std::memcpy(&bytes, text.data() + i, sizeof bytes);
        const Bytes found = ((bytes < all(0x20)) & (bytes != all('\t')) & (bytes != all('\n')) & (bytes != all('\r')))
            | (bytes == all(0x7F)) | (bytes == all(0xC2));
        std::uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        if (halves[0] | halves[1])
            break;
    }
    // Finds the exact byte within the block that stopped the loop, and also covers a tail shorter
    // than 16 bytes.
    while (i < text.size() && !may_begin_control(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

}

std::optional<char32_t> first_control_character(std::string_view utf8)
{
    // A candidate may prove harmless: C2 A9 decodes to 0xA9 and the search goes on behind it,
    // while C2 85 gives the control character 0x85.
    for (std::size_t i = next_possible_control(utf8, 0); i < utf8.size(); i = next_possible_control(utf8, i)) {
        const char32_t c = next_code_point(utf8, i);
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (control && c != '\t' && c != '\n' && c != '\r')
            return c;
    }
    return std::nullopt;
}

std::string trim_blanks(std::string_view utf8) { return std::string(trimmed_blanks(utf8)); }

// The result points into the caller's text and must not outlive it. Text made up of blanks alone
// gives an empty view, as begin then reaches the end.
std::string_view trimmed_blanks(std::string_view utf8)
{
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        std::size_t next = begin;
        if (!is_white_space(next_code_point(utf8, next)))
            break;
        begin = next;
    }
    std::size_t end = utf8.size();
    while (end > begin) {
        // Step back to the start of the last character.
        std::size_t start = end - 1;
        // Bytes of the form 10xxxxxx continue a character. For a trailing E3 80 80 this steps back
        // to E3, so the blank 0x3000 is dropped whole.
        while (start > begin && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
            --start;
        std::size_t probe = start;
        if (!is_white_space(next_code_point(utf8, probe)))
            break;
        end = start;
    }
    return utf8.substr(begin, end - begin);
}
