#include "app/record.h"

#include <algorithm>

namespace {
const std::string empty_text;
}

Record::Record(std::initializer_list<Field> fields) : fields_(fields) {}

const std::string& Record::get(std::string_view key) const
{
    for (const auto& [k, v] : fields_)
        if (k == key)
            return v;
    return empty_text;
}

bool Record::has(std::string_view key) const
{
    return std::any_of(fields_.begin(), fields_.end(), [&](const Field& f) { return f.first == key; });
}

void Record::set(std::string_view key, std::string value)
{
    for (auto& [k, v] : fields_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    fields_.emplace_back(std::string(key), std::move(value));
}
