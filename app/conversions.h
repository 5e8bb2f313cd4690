#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value conversions used throughout: trimmed text and whole numbers.
std::string clean(std::string_view value);
std::string safe_str(const std::optional<std::string>& value);
long long safe_int(std::string_view value, long long fallback = 0);
