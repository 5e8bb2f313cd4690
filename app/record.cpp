/*
 * Keeps a record as one memory block, with the values end to end at the front and the end position
 * of each at the back, the free space lying between. The key names live in a separate list that
 * many records can share. A record uses only the first size() names of that list, and gets a list
 * of its own when it adds a different key while others hold the list. RecordMaker builds many
 * records with the same keys, collecting each one's values in a buffer it reuses.
 */
#include "app/record.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

void Record::Keys::push(std::string name)
{
    names.push_back(std::move(name));
    // Short lists are searched by scanning; an index is built once the list reaches indexed_from
    // names and is then kept up with each push.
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
    // An index entry goes only if it points at the name being cut, so an equal name earlier in the
    // list can still be found. This has to run before resize(), which destroys the names it looks
    // up.
    if (!index.empty())
        for (std::size_t i = count; i < names.size(); ++i)
            if (const auto found = index.find(names[i]); found != index.end() && found->second == i)
                index.erase(found);
    names.resize(count);
}

Record::Record(std::initializer_list<Field> fields)
{
    // Records built from a list of fields mostly come one after another with the same keys,
    // as a screen or a test makes them: such a record shares the keys of the last one.
    thread_local std::weak_ptr<Keys> last_built;
    if (std::shared_ptr<Keys> last = last_built.lock()) {
        const bool same = last->names.size() == fields.size()
            && std::equal(fields.begin(), fields.end(), last->names.begin(),
                [](const Field& field, const std::string& name) { return field.first == name; });
        // The weak pointer does not keep the keys alive by itself; when no record holds them any
        // more, the next one starts a new list.
        if (same)
            keys_ = std::move(last);
    }
    for (const auto& [key, value] : fields)
        set(key, value);
    if (keys_)
        last_built = keys_;
}

std::size_t Record::place_of(std::string_view key) const
{
    const std::size_t count = size();
    if (count == 0)
        return 0;
    if (!keys_->index.empty()) {
        // The index covers the whole shared list, so a place at or past count belongs to a longer
        // record and counts as not found here. The result for a missing key is size().
        const auto found = keys_->index.find(key);
        return found == keys_->index.end() || found->second >= count ? count : found->second;
    }
    const std::vector<std::string>& names = keys_->names;
    for (std::size_t i = 0; i < count; ++i)
        if (names[i] == key)
            return i;
    return count;
}

// A missing key and an empty value both give an empty view. A view of a value holds only until the
// record changes.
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

bool inside(std::string_view part, const char* block, std::size_t bytes)
{
    // Tells whether a value is a view into the record's own block. Such a value must be copied
    // before the block is moved or replaced, or it would be read after being overwritten or freed.
    return !part.empty() && part.data() >= block && part.data() < block + bytes;
}

void check_room(std::size_t size)
{
    // Sizes and end positions are kept in 32 bits, so a larger number would be cut short without
    // this check.
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a record's values exceed 4 GB");
}

// The text is rounded up to whole words and each end takes one word: 10 bytes with 3 ends need 3 +
// 3 = 6.
std::size_t words_for(std::size_t bytes, std::size_t ends) { return (bytes + 3) / 4 + ends; }

}

Record::Record(const Record& other) : keys_(other.keys_), count_(other.count_), bytes_(other.bytes_)
{
    if (other.count_ == 0)
        return;
    // The copy is made just large enough, without the other's free space. As the blocks can differ
    // in length, the text and the ends are copied separately, each to its own side.
    words_ = static_cast<std::uint32_t>(words_for(bytes_, count_));
    block_ = std::make_unique_for_overwrite<std::uint32_t[]>(words_);
    std::memcpy(text(), other.text(), bytes_);
    std::memcpy(block_.get() + words_ - count_, other.block_.get() + other.words_ - count_, 4 * std::size_t(count_));
}

Record::Record(Record&& other) noexcept
    : keys_(std::move(other.keys_)), block_(std::move(other.block_)), words_(std::exchange(other.words_, 0)),
      count_(std::exchange(other.count_, 0)), bytes_(std::exchange(other.bytes_, 0))
{
}

Record& Record::operator=(const Record& other)
{
    // The copy is complete before anything here changes, so a failed allocation leaves this record
    // as it was.
    if (this != &other)
        *this = Record(other);
    return *this;
}

Record& Record::operator=(Record&& other) noexcept
{
    if (this != &other) {
        keys_ = std::move(other.keys_);
        block_ = std::move(other.block_);
        words_ = std::exchange(other.words_, 0);
        count_ = std::exchange(other.count_, 0);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void Record::place_in(std::size_t words)
{
    check_room(words);
    auto block = std::make_unique_for_overwrite<std::uint32_t[]>(words);
    if (count_ > 0) {
        std::memcpy(block.get(), block_.get(), bytes_);
        std::memcpy(block.get() + words - count_, block_.get() + words_ - count_, 4 * std::size_t(count_));
    }
    block_ = std::move(block);
    words_ = static_cast<std::uint32_t>(words);
}

void Record::grow(std::size_t needed)
{
    check_room(std::size_t(bytes_) + needed);
    // At least doubling the block keeps repeated appends cheap. A first value of 5 bytes asks for
    // 9 with its end, which is 3 words, and gets the minimum of 8.
    place_in(std::max({2 * std::size_t(words_), words_for(bytes_ + needed, count_), std::size_t(8)}));
}

void Record::set_value(std::size_t place, std::string_view value)
{
    if (inside(value, text(), bytes_)) {
        set_value(place, std::string(value));
        return;
    }
    const std::size_t start = place == 0 ? 0 : end_of(place - 1);
    const std::size_t old_size = end_of(place) - start;
    if (value.size() > old_size && value.size() - old_size > room())
        grow(value.size() - old_size);
    char* const values = text();
    // The values behind move to close or open the gap. With "ab", "cde", "f" and ends 2, 5, 6,
    // setting the middle one to "x" moves "f" from 5 to 3 and leaves ends 2, 3, 4.
    std::memmove(values + start + value.size(), values + start + old_size, bytes_ - start - old_size);
    if (!value.empty())
        std::memcpy(values + start, value.data(), value.size());
    // Unsigned arithmetic wraps, so a shorter value moves the ends back.
    const auto shift = static_cast<std::uint32_t>(value.size() - old_size);
    for (std::size_t i = place; i < count_; ++i)
        end_of(i) += shift;
    bytes_ += shift;
}

void Record::append(std::string_view key, std::string_view value)
{
    if (inside(value, text(), bytes_)) {
        append(key, std::string(value));
        return;
    }
    append_key(key);
    // The 4 bytes are for the new end position, which takes a word from the same free space as the
    // text.
    if (value.size() + 4 > room())
        grow(value.size() + 4);
    if (!value.empty())
        std::memcpy(text() + bytes_, value.data(), value.size());
    bytes_ += static_cast<std::uint32_t>(value.size());
    ++count_;
    end_of(count_ - 1) = bytes_;
}

void Record::append_key(std::string_view key)
{
    const std::size_t count = size();
    if (keys_ && count < keys_->names.size() && keys_->names[count] == key)
        return;
    // The name is copied first, as key may be a view of a name in the list that is about to be
    // replaced or cut.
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

void Record::clear()
{
    // The keys and the block are kept, so filling the record again with the same keys in the same
    // order reuses both.
    count_ = 0;
    bytes_ = 0;
}

bool Record::operator==(const Record& other) const
{
    if (size() != other.size())
        return false;
    // Records that share a key list have the same names, so the comparison by name is needed only
    // for different lists.
    if (keys_ != other.keys_)
        for (std::size_t i = 0; i < size(); ++i)
            if (key(i) != other.key(i))
                return false;
    // The joined text alone is not enough: "ab", "c" and "a", "bc" both give "abc", but their ends
    // are 2, 3 and 1, 3.
    for (std::size_t i = 0; i < size(); ++i)
        if (end_of(i) != other.end_of(i))
            return false;
    return values() == other.values();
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
    // Keys that were given no value get an empty one: with three keys and only "ab" added, the
    // ends are 2, 2, 2.
    while (added_ < keys)
        ends_[added_++] = static_cast<std::uint32_t>(used_);
    Record made;
    // Each record made holds the same key list; one that later adds a key gets its own, so the
    // maker's list stays unchanged.
    made.keys_ = keys_;
    if (keys > 0) {
        made.words_ = static_cast<std::uint32_t>(words_for(used_, keys));
        made.block_ = std::make_unique_for_overwrite<std::uint32_t[]>(made.words_);
        std::memcpy(made.text(), room_.data(), used_);
        made.count_ = static_cast<std::uint32_t>(keys);
        made.bytes_ = static_cast<std::uint32_t>(used_);
        for (std::size_t place = 0; place < keys; ++place)
            made.end_of(place) = ends_[place];
    }
    // Only the counters go back to zero; the buffer keeps its size for the next record.
    used_ = 0;
    added_ = 0;
    return made;
}
