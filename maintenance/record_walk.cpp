/*
 * Finds, steps through and removes records in plain lists by means of match functions. The key
 * builders make the matches, the finders return pointers into the caller's list, and family_after
 * joins both to answer Next and Back. Such a pointer stays good only while that list lives and is
 * not sorted, grown or erased from.
 */
#include "maintenance/record_walk.h"

#include "app/record_order.h"

#include <algorithm>

RecordMatch key_equals(std::string_view key, std::string value)
{
    // Holds its own copies of key and value, since a string_view kept here could outlive the text
    // it points to.
    return [key = std::string(key), value = std::move(value)](const Record& record) { return record.get(key) == value; };
}

RecordMatch keys_equal(std::string_view key1, std::string value1, std::string_view key2, std::string value2)
{
    return [key1 = std::string(key1), value1 = std::move(value1), key2 = std::string(key2),
               value2 = std::move(value2)](const Record& record) {
        return record.get(key1) == value1 && record.get(key2) == value2;
    };
}

const Record* find_record(const RecordList& records, const RecordMatch& match)
{
    const auto found = std::find_if(records.begin(), records.end(), match);
    return found == records.end() ? nullptr : &*found;
}

Record* find_record(RecordList& records, const RecordMatch& match)
{
    const auto found = std::find_if(records.begin(), records.end(), match);
    return found == records.end() ? nullptr : &*found;
}

const Record* find_by_prefix(const RecordList& records, std::string_view sponsor_key, std::string_view sponsor,
    std::string_view name_key, std::string_view prefix)
{
    return find_record(records, [&](const Record& record) {
        return record.get(sponsor_key) == sponsor && record.get(name_key).starts_with(prefix);
    });
}

const Record* record_after(const RecordList& order, const RecordMatch& is_current, const RecordMatch& same_group)
{
    const auto current = std::find_if(order.begin(), order.end(), is_current);
    // The end test must come first, because std::next on the end iterator is undefined.
    if (current == order.end() || std::next(current) == order.end())
        return nullptr;
    const Record& following = *std::next(current);
    return same_group(following) ? &following : nullptr;
}

const Record* next_in_group(const RecordList& order, const RecordMatch& is_current, const RecordMatch& same_group)
{
    const auto current = std::find_if(order.begin(), order.end(), is_current);
    if (current == order.end())
        return nullptr;
    // Starts one past the current record, so that record cannot be found as its own successor.
    const auto following = std::find_if(std::next(current), order.end(), same_group);
    return following == order.end() ? nullptr : &*following;
}

const Record* family_after(RecordList& families, bool forward, std::string_view sponsor_key,
    std::string_view name_key, const std::string& sponsor, const std::string& sort_name)
{
    // For adams, baker, clark under one sponsor, with baker current, Next gives clark; Back sorts
    // to clark, baker, adams and gives adams.
    if (!forward)
        sort_records_descending(families, {sponsor_key, name_key});
    return record_after(families, keys_equal(sponsor_key, sponsor, name_key, sort_name), key_equals(sponsor_key, sponsor));
}

std::size_t remove_records(RecordList& records, const RecordMatch& match)
{
    const auto before = records.size();
    records.erase(std::remove_if(records.begin(), records.end(), match), records.end());
    return before - records.size();
}
