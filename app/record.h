#pragma once

#include "app/short_text.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// One stored record: an ordered map from text keys to text values. Keys keep the order in
// which the record was built; an absent key reads as empty text.
//
// A list holds thousands of records of the same keys, so records built alike share one list
// of keys, and a record keeps its values end to end in one block of memory, with where each
// ends. Views of a record's keys and values last until the record is next changed.
class Record {
public:
    using Field = std::pair<std::string_view, std::string_view>;

    // The fields in their order, as pairs of views.
    class Fields {
    public:
        class iterator {
        public:
            using value_type = Field;
            using difference_type = std::ptrdiff_t;
            iterator(const Record* record, std::size_t place) : record_(record), place_(place) {}
            Field operator*() const { return (*record_)[place_]; }
            iterator& operator++()
            {
                ++place_;
                return *this;
            }
            bool operator==(const iterator& other) const { return place_ == other.place_; }

        private:
            const Record* record_;
            std::size_t place_;
        };

        explicit Fields(const Record& record) : record_(record) {}
        iterator begin() const { return {&record_, 0}; }
        iterator end() const { return {&record_, record_.size()}; }
        std::size_t size() const { return record_.size(); }
        bool empty() const { return record_.size() == 0; }
        Field operator[](std::size_t place) const { return record_[place]; }

    private:
        const Record& record_;
    };

    Record() = default;
    Record(std::initializer_list<Field> fields);
    Record(const Record& other);
    Record(Record&& other) noexcept;
    Record& operator=(const Record& other);
    Record& operator=(Record&& other) noexcept;
    ~Record() = default;

    std::size_t size() const { return count_; }
    std::string_view key(std::size_t place) const { return keys_->names[place]; }
    std::string_view value(std::size_t place) const
    {
        const std::size_t start = place == 0 ? 0 : end_of(place - 1);
        return std::string_view(text() + start, end_of(place) - start);
    }
    Field operator[](std::size_t place) const { return {key(place), value(place)}; }
    Fields fields() const { return Fields(*this); }
    // Every value end to end, in the order of the keys.
    std::string_view values() const { return std::string_view(text(), bytes_); }

    std::string_view get(std::string_view key) const;
    // The place of the key, or size() when it is absent.
    std::size_t place_of(std::string_view key) const;
    // Replaces the value in place, or appends the key at the end when it is new.
    void set(std::string_view key, std::string_view value);
    void set_value(std::size_t place, std::string_view value);
    // Takes every value away. The keys stay for the next record built with them in their
    // order, which then shares them with the records copied from this one, and so does the room.
    void clear();

    // Whether both records have the same keys because they share them, which tells without
    // comparing them.
    bool shares_keys_with(const Record& other) const { return keys_ && keys_ == other.keys_ && size() == other.size(); }
    // The identity of the keys the record shares, which keeps them while it is held: records
    // of the same list and size have the same keys.
    using KeyList = std::shared_ptr<const void>;
    KeyList key_list() const { return keys_; }
    bool uses_key_list(const KeyList& list) const { return keys_ && keys_ == list; }

    bool operator==(const Record& other) const;

private:
    friend class RecordMaker;

    // A record with this many keys finds them through an index, since a scan for every key
    // would make building it take time by the square of its size. Records of the program's
    // own kinds stay below it.
    static constexpr std::size_t indexed_from = 32;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    // The keys of the records that share them. A record uses as many as it has values; the
    // list is changed only while one record alone holds it.
    struct Keys {
        std::vector<std::string> names;
        std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index;
        void push(std::string name);
        void cut(std::size_t count);
    };

    // Appends a key the record does not hold.
    void append(std::string_view key, std::string_view value);
    void append_key(std::string_view key);

    // The block holds the values from its start and, from its far end backwards, where each
    // value ends; the room between them lets values be added without moving anything.
    const char* text() const { return reinterpret_cast<const char*>(block_.get()); }
    char* text() { return reinterpret_cast<char*>(block_.get()); }
    std::uint32_t end_of(std::size_t place) const { return block_[words_ - 1 - place]; }
    std::uint32_t& end_of(std::size_t place) { return block_[words_ - 1 - place]; }
    std::size_t room() const { return 4 * std::size_t(words_) - bytes_ - 4 * std::size_t(count_); }
    // Makes room for this many more bytes of values and ends; at least doubles the block.
    void grow(std::size_t needed);
    // A block of exactly this many words holding this record's values and ends.
    void place_in(std::size_t words);

    std::shared_ptr<Keys> keys_;
    std::unique_ptr<std::uint32_t[]> block_;
    std::uint32_t words_ = 0;
    std::uint32_t count_ = 0;
    std::uint32_t bytes_ = 0;
};

// Makes records of one list of keys, one after another, as a reader of many rows does: the
// records share the keys, and each takes no more room than its values.
class RecordMaker {
public:
    // The keys must be distinct.
    explicit RecordMaker(const std::vector<std::string_view>& keys);

    // The value of the next key of the record being made; at most one a key.
    void add(std::string_view value)
    {
        if (added_ == ends_.size())
            more_values_than_keys();
        if (value.size() > room_.size() - used_)
            grow(value.size());
        copy_short(room_.data() + used_, value);
        used_ += value.size();
        ends_[added_++] = static_cast<std::uint32_t>(used_);
    }
    // The record of the values added, a key without one empty; the next record begins.
    Record take();

private:
    [[noreturn]] static void more_values_than_keys();
    void grow(std::size_t needed);

    std::shared_ptr<Record::Keys> keys_;
    // The values of the record being made, in room kept from one record to the next.
    std::string room_;
    std::size_t used_ = 0;
    std::vector<std::uint32_t> ends_;
    std::size_t added_ = 0;
};

// The places of some keys in records, looked up again only for a record that does not share
// the keys of the one before it, so that reading the same keys of a whole list costs no
// look-ups.
class KeyPlaces {
public:
    explicit KeyPlaces(std::vector<std::string_view> keys) : keys_(std::move(keys)), places_(keys_.size()) {}

    // Makes the places those of the keys in this record, which the next values read.
    void find_in(const Record& record)
    {
        if (record.uses_key_list(list_) && record.size() == size_)
            return;
        for (std::size_t which = 0; which < keys_.size(); ++which)
            places_[which] = record.place_of(keys_[which]);
        list_ = record.key_list();
        size_ = record.size();
    }
    // The value of the key at this place of the list, in the record last found in; an absent
    // key's is empty.
    std::string_view value(const Record& record, std::size_t which) const
    {
        return places_[which] < record.size() ? record.value(places_[which]) : std::string_view();
    }

private:
    std::vector<std::string_view> keys_;
    std::vector<std::size_t> places_;
    Record::KeyList list_;
    std::size_t size_ = 0;
};

using RecordList = std::vector<Record>;
