#include "app/record.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

void Record::Keys::push(std::string name)
{
    names.push_back(std::move(name));
    if (!index.empty()) {
        index.emplace(names.back(), names.size() - 1);
    } else if (names.size() >= indexed_from) {
        index.reserve(2 * names.size());
        // The first of equal keys is the one found, as by a scan.
        for (std::size_t i = 0; i < names.size(); ++i)
            index.emplace(names[i], i);
    }
}

void Record::Keys::cut(std::size_t count)
{
    if (!index.empty())
        for (std::size_t i = count; i < names.size(); ++i)
            if (const auto found = index.find(names[i]); found != index.end() && found->second == i)
                index.erase(found);
    names.resize(count);
}

Record::Record(std::initializer_list<Field> fields)
{
    for (const auto& [key, value] : fields)
        set(key, value);
}

std::size_t Record::place_of(std::string_view key) const
{
    const std::size_t count = size();
    if (count == 0)
        return 0;
    if (!keys_->index.empty()) {
        const auto found = keys_->index.find(key);
        return found == keys_->index.end() || found->second >= count ? count : found->second;
    }
    const std::vector<std::string>& names = keys_->names;
    for (std::size_t i = 0; i < count; ++i)
        if (names[i] == key)
            return i;
    return count;
}

std::string_view Record::get(std::string_view key) const
{
    const std::size_t place = place_of(key);
    return place < size() ? value(place) : std::string_view();
}

void Record::set(std::string_view key, std::string_view value)
{
    // A key that comes next in the keys shared is new, since a record's keys are distinct.
    const bool next_shared = keys_ && size() < keys_->names.size() && keys_->names[size()] == key;
    if (!next_shared) {
        if (const std::size_t place = place_of(key); place < size()) {
            set_value(place, value);
            return;
        }
    }
    append(key, value);
}

namespace {

bool inside(std::string_view part, const std::string& text)
{
    return !part.empty() && part.data() >= text.data() && part.data() < text.data() + text.capacity();
}

void check_room(std::size_t size)
{
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a record's values exceed 4 GB");
}

}

void Record::set_value(std::size_t place, std::string_view value)
{
    if (inside(value, values_)) {
        set_value(place, std::string(value));
        return;
    }
    const std::size_t start = place == 0 ? 0 : ends_[place - 1];
    const std::size_t old_size = ends_[place] - start;
    check_room(values_.size() - old_size + value.size());
    values_.replace(start, old_size, value);
    // Unsigned arithmetic wraps, so a shorter value moves the ends back.
    const auto shift = static_cast<std::uint32_t>(value.size() - old_size);
    for (std::size_t i = place; i < ends_.size(); ++i)
        ends_[i] += shift;
}

void Record::append(std::string_view key, std::string_view value)
{
    if (inside(value, values_)) {
        append(key, std::string(value));
        return;
    }
    check_room(values_.size() + value.size());
    append_key(key);
    values_.append(value);
    ends_.push_back(static_cast<std::uint32_t>(values_.size()));
}

void Record::append_key(std::string_view key)
{
    const std::size_t count = size();
    if (keys_ && count < keys_->names.size() && keys_->names[count] == key)
        return;
    std::string name(key);
    if (!keys_) {
        keys_ = std::make_shared<Keys>();
    } else if (keys_.use_count() > 1) {
        auto own = std::make_shared<Keys>();
        own->names.reserve(count + 1);
        for (std::size_t i = 0; i < count; ++i)
            own->push(keys_->names[i]);
        keys_ = std::move(own);
    } else {
        keys_->cut(count);
    }
    keys_->push(std::move(name));
}

void Record::reserve(std::size_t keys, std::size_t value_bytes)
{
    ends_.reserve(keys);
    values_.reserve(value_bytes);
}

void Record::clear()
{
    values_.clear();
    ends_.clear();
}

bool Record::operator==(const Record& other) const
{
    if (size() != other.size())
        return false;
    if (keys_ != other.keys_)
        for (std::size_t i = 0; i < size(); ++i)
            if (key(i) != other.key(i))
                return false;
    return ends_ == other.ends_ && values_ == other.values_;
}

RecordMaker::RecordMaker(const std::vector<std::string_view>& keys)
    : keys_(std::make_shared<Record::Keys>()), room_(256, '\0'), ends_(keys.size())
{
    for (const std::string_view key : keys)
        keys_->push(std::string(key));
}

void RecordMaker::more_values_than_keys()
{
    throw std::logic_error("a record made with more values than keys");
}

void RecordMaker::grow(std::size_t needed)
{
    check_room(used_ + needed);
    room_.resize(std::max(2 * room_.size(), used_ + needed));
}

Record RecordMaker::take()
{
    const std::size_t keys = keys_->names.size();
    while (added_ < keys)
        ends_[added_++] = static_cast<std::uint32_t>(used_);
    Record made;
    made.keys_ = keys_;
    made.values_.assign(room_.data(), used_);
    made.ends_.assign(ends_.begin(), ends_.begin() + std::ptrdiff_t(keys));
    used_ = 0;
    added_ = 0;
    return made;
}
