#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One stored record: an ordered map from text keys to text values. Keys keep the order in
// which the record was built; an absent key reads as empty text.
class Record {
public:
    using Field = std::pair<std::string, std::string>;

    Record() = default;
    Record(std::initializer_list<Field> fields);

    const std::string& get(std::string_view key) const;
    // Replaces the value in place, or appends the key at the end when it is new.
    void set(std::string_view key, std::string value);

    const std::vector<Field>& fields() const { return fields_; }
    std::vector<Field>& fields() { return fields_; }

    bool operator==(const Record&) const = default;

private:
    std::vector<Field> fields_;
};

using RecordList = std::vector<Record>;
