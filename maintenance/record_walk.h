#pragma once

#include "app/record.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The shared record logic of the maintenance screens, over plain record lists.
using RecordMatch = std::function<bool(const Record&)>;

// A match on one key, or on two keys, compared exactly as text.
RecordMatch key_equals(std::string_view key, std::string value);
RecordMatch keys_equal(std::string_view key1, std::string value1, std::string_view key2, std::string value2);

// The first record in list order that matches, or nullptr.
const Record* find_record(const RecordList& records, const RecordMatch& match);
Record* find_record(RecordList& records, const RecordMatch& match);

// The first record of the sponsor whose sort name begins with the typed text.
const Record* find_by_prefix(const RecordList& records, std::string_view sponsor_key, std::string_view sponsor,
    std::string_view name_key, std::string_view prefix);

// The record walk of Next and Back: walk `order` until the first record matching the key
// fields has been passed, then look at the one record after it. It is the answer only when
// it belongs to the same group (same sponsor); otherwise, at the end or with no match,
// there is none.
const Record* record_after(const RecordList& order, const RecordMatch& is_current, const RecordMatch& same_group);

// The record walk of the participant screen: like record_after, but records of other
// groups between the current record and the next one of its group are stepped over.
const Record* next_in_group(const RecordList& order, const RecordMatch& is_current, const RecordMatch& same_group);

// The record walk of the member and kids screens over a list of families in file order:
// the family after the current sponsor and sort name, Next (forward) in file order, Back in
// descending sponsor and sort name order, within the same sponsor. Back reorders the list.
const Record* family_after(RecordList& families, bool forward, std::string_view sponsor_key,
    std::string_view name_key, const std::string& sponsor, const std::string& sort_name);

// Removes every record that matches; answers how many went.
std::size_t remove_records(RecordList& records, const RecordMatch& match);
