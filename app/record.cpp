#include "app/record.h"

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
