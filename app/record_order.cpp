#include "app/record_order.h"

#include "app/conversions.h"

#include <algorithm>
#include <iterator>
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

// Row a before row b of a flat table of views, by the listed columns of its rows.
struct TupleOrder {
    const std::vector<std::string_view>& table;
    std::size_t width;
    const std::vector<std::size_t>& columns;
    bool descending;

    bool operator()(std::size_t a, std::size_t b) const
    {
        if (descending)
            std::swap(a, b);
        for (const std::size_t column : columns) {
            if (const int order = table[a * width + column].compare(table[b * width + column]); order != 0)
                return order < 0;
        }
        return false;
    }
};

// The stable order of the records by the keys, as indexes. To sort, the values of the keys
// that decide anything are first copied into one block, so the comparisons of a long list
// read that block and not records spread over memory.
std::vector<std::size_t> order_by_tuples(
    const RecordList& records, std::initializer_list<std::string_view> keys, bool descending)
{
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (records.size() < 2)
        return order;
    // Row i of a flat table holds views of record i's values, the season ID's order key kept
    // aside.
    const std::size_t width = keys.size();
    std::vector<std::string> season_keys;
    season_keys.reserve(records.size() * width);
    std::vector<std::string_view> tuples;
    tuples.reserve(records.size() * width);
    KeyPlaces places(keys);
    for (const Record& record : records) {
        places.find_in(record);
        for (std::size_t which = 0; which < width; ++which) {
            if (keys.begin()[which] == "seid") {
                season_keys.push_back(season_order_key(places.value(record, which)));
                tuples.push_back(season_keys.back());
            } else {
                tuples.push_back(places.value(record, which));
            }
        }
    }
    // A key on which every record agrees, such as the one administrator of a file, decides
    // nothing and is left out of the comparisons.
    std::vector<std::size_t> deciding;
    for (std::size_t column = 0; column < width; ++column) {
        for (std::size_t row = 1; row < records.size(); ++row) {
            if (tuples[row * width + column] != tuples[column]) {
                deciding.push_back(column);
                break;
            }
        }
    }
    if (deciding.empty())
        return order;
    // A list already in order, as most are when saved, stays as it is.
    if (std::is_sorted(order.begin(), order.end(), TupleOrder{tuples, width, deciding, descending}))
        return order;

    // The deciding values copied into one block, row by row.
    std::size_t block_size = 0;
    for (std::size_t row = 0; row < records.size(); ++row)
        for (const std::size_t column : deciding)
            block_size += tuples[row * width + column].size();
    std::string block;
    block.reserve(block_size);
    std::vector<std::string_view> values;
    values.reserve(records.size() * deciding.size());
    for (std::size_t row = 0; row < records.size(); ++row) {
        for (const std::size_t column : deciding) {
            const std::string_view value = tuples[row * width + column];
            values.emplace_back(block.data() + block.size(), value.size());
            block += value;
        }
    }
    std::vector<std::size_t> columns(deciding.size());
    for (std::size_t column = 0; column < columns.size(); ++column)
        columns[column] = column;
    std::stable_sort(order.begin(), order.end(), TupleOrder{values, columns.size(), columns, descending});
    return order;
}

void sort_by_tuples(RecordList& records, std::initializer_list<std::string_view> keys, bool descending)
{
    const std::vector<std::size_t> order = order_by_tuples(records, keys, descending);
    if (std::is_sorted(order.begin(), order.end()))
        return;
    RecordList sorted;
    sorted.reserve(records.size());
    for (const std::size_t index : order)
        sorted.push_back(std::move(records[index]));
    records = std::move(sorted);
}

}

std::vector<std::size_t> sorted_order(const RecordList& records, std::initializer_list<std::string_view> keys)
{
    return order_by_tuples(records, keys, false);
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
    merge_ordered_records(sorted, std::move(added), keys);
}

void merge_ordered_records(RecordList& sorted, RecordList added, std::initializer_list<std::string_view> keys)
{
    if (sorted.empty()) {
        sorted = std::move(added);
        return;
    }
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
void merge_ordered_members(RecordList& sorted, RecordList added)
{
    merge_ordered_records(sorted, std::move(added), {"mfad", "mfsp", "mfsn"});
}
