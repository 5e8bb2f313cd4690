#pragma once

#include <cstddef>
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
class Record {
public:
    using Field = std::pair<std::string, std::string>;

    Record() = default;
    Record(std::initializer_list<Field> fields);
    Record(const Record& other) : fields_(other.fields_) {}
    Record(Record&&) noexcept = default;
    Record& operator=(const Record& other);
    Record& operator=(Record&&) noexcept = default;

    const std::string& get(std::string_view key) const;
    // Replaces the value in place, or appends the key at the end when it is new.
    void set(std::string_view key, std::string value);
    void reserve(std::size_t keys) { fields_.reserve(keys); }

    const std::vector<Field>& fields() const { return fields_; }
    // The fields to change in place, for builders that know their keys are distinct; the
    // key index is dropped and made again by the next set that needs it.
    std::vector<Field>& edit_fields()
    {
        index_.reset();
        return fields_;
    }

    bool operator==(const Record& other) const { return fields_ == other.fields_; }

private:
    // A record with this many keys finds them through an index, since a scan for every key
    // would make building it take time by the square of its size. Records of the program's
    // own kinds stay below it.
    static constexpr std::size_t indexed_from = 32;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    // The position of the key, or the number of fields when it is absent.
    std::size_t position(std::string_view key) const;

    std::vector<Field> fields_;
    // Made by the first set once the record is large enough; a copy makes its own.
    std::unique_ptr<Index> index_;
};

using RecordList = std::vector<Record>;
