#include "app/record_order.h"

#include "app/conversions.h"
#include "app/short_text.h"

#include <algorithm>
#include <cstdint>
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

// A record's place and the number its value leads with.
struct Lead {
    std::uint64_t number;
    std::size_t row;
};

// The first eight bytes of a value as one number that orders as the bytes do, a shorter
// value padded with zeros.
std::uint64_t lead_number(std::string_view value)
{
    std::uint64_t number = 0;
    for (std::size_t at = 0; at < 8; ++at)
        number = (number << 8) | (at < value.size() ? static_cast<unsigned char>(value[at]) : 0u);
    return number;
}

// The stable order of the records by the keys, as indexes.
std::vector<std::size_t> order_by_tuples(
    const RecordList& records, std::initializer_list<std::string_view> keys, bool descending)
{
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (records.size() < 2)
        return order;
    const std::size_t width = keys.size();
    KeyPlaces places(keys);
    std::vector<char> season(width);
    for (std::size_t which = 0; which < width; ++which)
        season[which] = keys.begin()[which] == "seid";

    // Row i of a flat table holds views of record i's values, the season ID's order key kept
    // aside where its view stays put.
    std::vector<std::string> season_keys;
    if (std::find(season.begin(), season.end(), 1) != season.end())
        season_keys.reserve(records.size());
    std::vector<std::string_view> tuples;
    tuples.reserve(records.size() * width);
    for (const Record& record : records) {
        places.find_in(record);
        for (std::size_t which = 0; which < width; ++which) {
            const std::string_view value = places.value(record, which);
            if (season[which]) {
                season_keys.push_back(season_order_key(value));
                tuples.push_back(season_keys.back());
            } else {
                tuples.push_back(value);
            }
        }
    }
    // A key on which every record agrees, such as the one administrator of a file, decides
    // nothing and is left out of the comparisons.
    std::vector<std::size_t> columns;
    for (std::size_t which = 0; which < width; ++which) {
        for (std::size_t row = 1; row < records.size(); ++row) {
            if (!same_short_text(tuples[row * width + which], tuples[which])) {
                columns.push_back(which);
                break;
            }
        }
    }
    if (columns.empty())
        return order;
    const TupleOrder by_tuples{tuples, width, columns, descending};
    // A list already in order, as most are when saved, stays as it is.
    if (std::is_sorted(order.begin(), order.end(), by_tuples))
        return order;

    // Each record is sorted by the eight bytes of its first deciding value that follow the
    // bytes every record shares there, read as one number; only records alike in those
    // bytes are compared further, so most comparisons read neither the records nor the views.
    const auto first_deciding = [&](std::size_t row) { return tuples[row * width + columns.front()]; };
    std::size_t shared = first_deciding(0).size();
    for (std::size_t row = 1; row < records.size() && shared > 0; ++row) {
        const std::string_view value = first_deciding(row).substr(0, shared);
        shared = std::size_t(std::mismatch(value.begin(), value.end(), first_deciding(0).begin()).first - value.begin());
    }
    std::vector<Lead> leads(records.size());
    for (std::size_t row = 0; row < records.size(); ++row)
        leads[row] = {lead_number(first_deciding(row).substr(shared)), row};
    std::stable_sort(leads.begin(), leads.end(), [&](const Lead& a, const Lead& b) {
        if (a.number != b.number)
            return descending ? a.number > b.number : a.number < b.number;
        return by_tuples(a.row, b.row);
    });
    for (std::size_t row = 0; row < records.size(); ++row)
        order[row] = leads[row].row;
    return order;
}

void sort_by_tuples(RecordList& records, std::initializer_list<std::string_view> keys, bool descending)
{
    put_in_order(records, order_by_tuples(records, keys, descending));
}

}

void put_in_order(RecordList& records, const std::vector<std::size_t>& order)
{
    // Each cycle of the order is walked once, moving every record straight to its place.
    std::vector<char> placed(records.size());
    for (std::size_t start = 0; start < records.size(); ++start) {
        if (placed[start] || order[start] == start)
            continue;
        Record first = std::move(records[start]);
        std::size_t place = start;
        for (;;) {
            placed[place] = 1;
            const std::size_t from = order[place];
            if (from == start) {
                records[place] = std::move(first);
                break;
            }
            records[place] = std::move(records[from]);
            place = from;
        }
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
