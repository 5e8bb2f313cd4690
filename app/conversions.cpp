/*
 * Trims text and reads whole numbers from UTF-8 by stepping one decoded character at a time, so a
 * blank or digit of several bytes is handled whole. Number reading goes in layers: the text is
 * trimmed, rewritten as plain ASCII digits, then parsed by the standard library. Nothing is kept
 * between calls.
 */
#include "app/conversions.h"

#include "app/unicode_classes.h"
#include "app/utf8_text.h"

#include <charconv>

namespace {
// A malformed byte counts as no blank, so trimming stops at it and keeps it.
bool is_blank(const Utf8Character& character) { return character.valid && is_unicode_space(character.code_point); }

// The value of a decimal digit of any script, or -1.
int digit_value(const Utf8Character& character)
{
    return character.valid ? decimal_digit_value(character.code_point) : -1;
}
}

std::string clean(std::string_view value)
{
    while (!value.empty()) {
        const Utf8Character first = first_character(value);
        if (!is_blank(first))
            break;
        value.remove_prefix(first.length);
    }
    while (!value.empty()) {
        const Utf8Character last = last_character(value);
        if (!is_blank(last))
            break;
        value.remove_suffix(last.length);
    }
    return std::string(value);
}

std::string safe_str(const std::optional<std::string>& value)
{
    return value ? clean(*value) : std::string();
}

std::optional<std::string> whole_number_text(std::string_view value)
{
    const std::string text = clean(value);
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        return std::nullopt;
    std::string digits;
    while (!rest.empty()) {
        const Utf8Character character = first_character(rest);
        const int digit = digit_value(character);
        if (digit < 0)
            return std::nullopt;
        // Zeros are skipped until another digit has been kept: "0070" gives "70", and "000" leaves
        // digits empty.
        if (digit != 0 || !digits.empty())
            digits += static_cast<char>('0' + digit);
        rest.remove_prefix(character.length);
    }
    if (digits.empty())
        return "0";
    return negative ? "-" + digits : digits;
}

long long safe_int(std::string_view value, long long fallback)
{
    const std::optional<std::string> number = whole_number_text(value);
    if (!number)
        return fallback;
    long long result = 0;
    // from_chars accepts no plus sign and only ASCII digits, the form whole_number_text returns; a
    // value too large for long long sets error and yields the fallback.
    const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), result);
    if (error != std::errc() || end != number->data() + number->size())
        return fallback;
    return result;
}
