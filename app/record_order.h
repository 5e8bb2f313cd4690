#pragma once

#include "app/record.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The season ID as the file order compares it: its whole-number value written back as
// decimal text, so 007 compares as 7 and 10 still sorts before 9.
std::string season_order_key(std::string_view season_id);

// Stable sort ascending by the tuple of the named keys, compared as text byte by byte.
// The key "seid" is compared through season_order_key.
void sort_records(RecordList& records, std::initializer_list<std::string_view> keys);

// The order sort_records would give, as the indexes of the records in it.
std::vector<std::size_t> sorted_order(const RecordList& records, std::initializer_list<std::string_view> keys);
// Puts the records in that order, in place: the record at index order[i] goes to place i.
void put_in_order(RecordList& records, const std::vector<std::size_t>& order);

// The same order, descending (the order walked by Back).
void sort_records_descending(RecordList& records, std::initializer_list<std::string_view> keys);

// Appends `added` to a list already in the order of the keys, putting the whole list in that
// order: the same as appending and sort_records, at the cost of sorting `added` alone.
void merge_records(RecordList& sorted, RecordList added, std::initializer_list<std::string_view> keys);
// The same for `added` already in that order, which is then not looked at again.
void merge_ordered_records(RecordList& sorted, RecordList added, std::initializer_list<std::string_view> keys);

// Each kind's stored order.
void sort_administrators(RecordList& records);   // adad
void sort_sponsors(RecordList& records);         // spad, spsp
void sort_seasons(RecordList& records);          // sead, sesp, seid as a whole number
void sort_members(RecordList& records);          // mfad, mfsp, mfsn
void sort_kids(RecordList& records);             // kdad, kdsp, kdsn
void sort_participants(RecordList& records);     // prad, prsp, prse, prsn
void merge_participants(RecordList& sorted, RecordList added);
void merge_ordered_members(RecordList& sorted, RecordList added);
