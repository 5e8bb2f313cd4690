#include "app/record.h"

namespace {
const std::string empty_text;
}

Record::Record(std::initializer_list<Field> fields) : fields_(fields) {}

Record& Record::operator=(const Record& other)
{
    if (this != &other) {
        fields_ = other.fields_;
        index_.reset();
    }
    return *this;
}

std::size_t Record::position(std::string_view key) const
{
    if (index_) {
        const auto found = index_->find(key);
        return found == index_->end() ? fields_.size() : found->second;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].first == key)
            return i;
    return fields_.size();
}

const std::string& Record::get(std::string_view key) const
{
    const std::size_t at = position(key);
    return at < fields_.size() ? fields_[at].second : empty_text;
}

void Record::set(std::string_view key, std::string value)
{
    if (!index_ && fields_.size() >= indexed_from) {
        index_ = std::make_unique<Index>();
        index_->reserve(2 * fields_.size());
        // The first of equal keys is the one found, as by a scan.
        for (std::size_t i = 0; i < fields_.size(); ++i)
            index_->emplace(fields_[i].first, i);
    }
    const std::size_t at = position(key);
    if (at < fields_.size()) {
        fields_[at].second = std::move(value);
        return;
    }
    if (index_)
        index_->emplace(std::string(key), fields_.size());
    fields_.emplace_back(std::string(key), std::move(value));
}
