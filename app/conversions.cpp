#include "app/conversions.h"

#include <charconv>

namespace {
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}

std::string clean(std::string_view value)
{
    std::size_t begin = 0;
    std::size_t end = value.size();
    while (begin < end && is_blank(value[begin]))
        ++begin;
    while (end > begin && is_blank(value[end - 1]))
        --end;
    return std::string(value.substr(begin, end - begin));
}

std::string safe_str(const std::optional<std::string>& value)
{
    return value ? clean(*value) : std::string();
}

long long safe_int(std::string_view value, long long fallback)
{
    const std::string text = clean(value);
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return fallback;
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return fallback;
    return negative ? -number : number;
}
