#include "app/record_order.h"

#include "app/conversions.h"

#include <algorithm>
#include <vector>

std::string season_order_key(std::string_view season_id)
{
    return whole_number_text(season_id).value_or("0");
}

namespace {

// The comparison tuple of one record, built once per record rather than per comparison.
std::vector<std::string> order_tuple(const Record& record, std::initializer_list<std::string_view> keys)
{
    std::vector<std::string> tuple;
    tuple.reserve(keys.size());
    for (std::string_view key : keys)
        tuple.push_back(key == "seid" ? season_order_key(record.get(key)) : record.get(key));
    return tuple;
}

template <typename Less>
void sort_by_tuples(RecordList& records, std::initializer_list<std::string_view> keys, Less less)
{
    std::vector<std::pair<std::vector<std::string>, std::size_t>> order;
    order.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        order.emplace_back(order_tuple(records[i], keys), i);
    std::stable_sort(order.begin(), order.end(),
        [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    RecordList sorted;
    sorted.reserve(records.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(records[entry.second]));
    records = std::move(sorted);
}

}

void sort_records(RecordList& records, std::initializer_list<std::string_view> keys)
{
    sort_by_tuples(records, keys, [](const auto& a, const auto& b) { return a < b; });
}

void sort_records_descending(RecordList& records, std::initializer_list<std::string_view> keys)
{
    sort_by_tuples(records, keys, [](const auto& a, const auto& b) { return b < a; });
}

void sort_administrators(RecordList& records) { sort_records(records, {"adad"}); }
void sort_sponsors(RecordList& records) { sort_records(records, {"spad", "spsp"}); }
void sort_seasons(RecordList& records) { sort_records(records, {"sead", "sesp", "seid"}); }
void sort_members(RecordList& records) { sort_records(records, {"mfad", "mfsp", "mfsn"}); }
void sort_kids(RecordList& records) { sort_records(records, {"kdad", "kdsp", "kdsn"}); }
void sort_participants(RecordList& records) { sort_records(records, {"prad", "prsp", "prse", "prsn"}); }
