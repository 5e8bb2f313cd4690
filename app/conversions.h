#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value conversions used throughout: trimmed text and whole numbers. "Blank" and
// "digit" mean what they mean in a typed field: any Unicode white space (a no-break space,
// an ideographic space), and any decimal digit the digits check accepts (a full-width ３
// is 3).
std::string clean(std::string_view value);
std::string safe_str(const std::optional<std::string>& value);
long long safe_int(std::string_view value, long long fallback = 0);

// A whole number's value written as text: an optional sign and decimal digits, without
// surrounding blanks, become the digits 0 to 9 without leading zeros ("-0" is "0"); nothing
// when the text is no whole number.
std::optional<std::string> whole_number_text(std::string_view value);
