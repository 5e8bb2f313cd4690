#include "app/record_order.h"

#include "app/conversions.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

std::string season_order_key(std::string_view season_id)
{
    return whole_number_text(season_id).value_or("0");
}

namespace {

// Field by field, each as text byte by byte: below 0 when a sorts first.
int compare_keys(const Record& a, const Record& b, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        const int order = key == "seid" ? season_order_key(a.get(key)).compare(season_order_key(b.get(key)))
                                        : a.get(key).compare(b.get(key));
        if (order != 0)
            return order;
    }
    return 0;
}

// A list already in order, the usual case since every writer keeps its file sorted, is left
// as it is after one pass. Otherwise the compared values are copied side by side into one
// block, so the sort's comparisons read neighbouring memory rather than every record's own.
void sort_by_tuples(RecordList& records, std::initializer_list<std::string_view> keys, bool descending)
{
    const auto out_of_order = [&](const Record& a, const Record& b) {
        const int order = compare_keys(a, b, keys);
        return descending ? order < 0 : order > 0;
    };
    if (std::adjacent_find(records.begin(), records.end(), out_of_order) == records.end())
        return;
    const std::size_t width = keys.size();
    std::vector<std::string> values;
    values.reserve(records.size() * width);
    for (const Record& record : records)
        for (std::string_view key : keys)
            values.push_back(key == "seid" ? season_order_key(record.get(key)) : record.get(key));
    // Field by field, each as text byte by byte.
    const auto before = [&](std::size_t a, std::size_t b) {
        for (std::size_t field = 0; field < width; ++field) {
            const int order = values[a * width + field].compare(values[b * width + field]);
            if (order != 0)
                return descending ? order > 0 : order < 0;
        }
        return false;
    };
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), before);
    RecordList sorted;
    sorted.reserve(records.size());
    for (std::size_t index : order)
        sorted.push_back(std::move(records[index]));
    records = std::move(sorted);
}

}

void sort_records(RecordList& records, std::initializer_list<std::string_view> keys)
{
    sort_by_tuples(records, keys, false);
}

void sort_records_descending(RecordList& records, std::initializer_list<std::string_view> keys)
{
    sort_by_tuples(records, keys, true);
}

void merge_records(RecordList& sorted, RecordList added, std::initializer_list<std::string_view> keys)
{
    sort_records(added, keys);
    RecordList merged;
    merged.reserve(sorted.size() + added.size());
    // Of two equal records, the one already in the list comes first, as the stable sort has it.
    std::merge(std::make_move_iterator(sorted.begin()), std::make_move_iterator(sorted.end()),
        std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()), std::back_inserter(merged),
        [&](const Record& a, const Record& b) { return compare_keys(a, b, keys) < 0; });
    sorted = std::move(merged);
}

void sort_administrators(RecordList& records) { sort_records(records, {"adad"}); }
void sort_sponsors(RecordList& records) { sort_records(records, {"spad", "spsp"}); }
void sort_seasons(RecordList& records) { sort_records(records, {"sead", "sesp", "seid"}); }
void sort_members(RecordList& records) { sort_records(records, {"mfad", "mfsp", "mfsn"}); }
void sort_kids(RecordList& records) { sort_records(records, {"kdad", "kdsp", "kdsn"}); }
void sort_participants(RecordList& records) { sort_records(records, {"prad", "prsp", "prse", "prsn"}); }
void merge_participants(RecordList& sorted, RecordList added)
{
    merge_records(sorted, std::move(added), {"prad", "prsp", "prse", "prsn"});
}
