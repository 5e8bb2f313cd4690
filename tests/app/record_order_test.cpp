/*
 * Checks the order in which record lists are sorted and merged. Keys compare as bytes, one after
 * the other, except that season ids first pass through season_order_key, and records with equal
 * keys keep their earlier order. The merge tests use plain appending and sorting as their
 * reference. Many records carry a tag that is not a sort key, so that the resulting order can be
 * read back through column.
 */
#include "app/record_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The values of one key, in list order.
std::vector<std::string> column(const RecordList& records, const std::string& key)
{
    std::vector<std::string> values;
    for (const Record& record : records)
        values.emplace_back(record.get(key));
    return values;
}

}

TEST(SeasonOrderKey, ReadsTheSeasonIdAsAWholeNumber)
{
    // Leading zeros and surrounding blanks go, and text that holds no number becomes "0". The
    // result is still text, so later comparisons are not numeric.
    EXPECT_EQ(season_order_key("007"), "7");
    EXPECT_EQ(season_order_key("10"), "10");
    EXPECT_EQ(season_order_key(" 2001 "), "2001");
    EXPECT_EQ(season_order_key("000"), "0");
    EXPECT_EQ(season_order_key(""), "0");
    EXPECT_EQ(season_order_key("abc"), "0");
    // Digits the digits check accepts are read as those digits.
    EXPECT_EQ(season_order_key("\uFF11\uFF10"), "10");
    EXPECT_EQ(season_order_key("\uFF10\uFF19"), "9");
}

TEST(SortRecords, ComparesTextByteByByte)
{
    RecordList records = {{{"spad", "adm01"}, {"spsp", "9"}}, {{"spad", "adm01"}, {"spsp", "adam"}},
        {{"spad", "adm01"}, {"spsp", "Zed"}}, {{"spad", "adm01"}, {"spsp", "10"}},
        {{"spad", "adm01"}, {"spsp", "Adam"}}, {{"spad", "adm01"}}};
    sort_sponsors(records);
    // Digits come before capitals and capitals before small letters, and "10" precedes "9" because
    // the first byte decides. The record without the key sorts first, as if its value were empty.
    EXPECT_EQ(column(records, "spsp"), (std::vector<std::string>{"", "10", "9", "Adam", "Zed", "adam"}));
}

TEST(SortRecords, EarlierKeysDecideFirst)
{
    // The input has the last key at its smallest in records that must come late, so a sort that
    // looked at the name first would give another order.
    RecordList records = {{{"mfad", "b"}, {"mfsp", "1"}, {"mfsn", "A"}},
        {{"mfad", "a"}, {"mfsp", "2"}, {"mfsn", "A"}}, {{"mfad", "a"}, {"mfsp", "1"}, {"mfsn", "B"}},
        {{"mfad", "a"}, {"mfsp", "1"}, {"mfsn", "A"}}};
    sort_members(records);
    EXPECT_EQ(column(records, "mfad"), (std::vector<std::string>{"a", "a", "a", "b"}));
    EXPECT_EQ(column(records, "mfsp"), (std::vector<std::string>{"1", "1", "2", "1"}));
    EXPECT_EQ(column(records, "mfsn"), (std::vector<std::string>{"A", "B", "A", "A"}));
}

TEST(SortRecords, SeasonIdsCompareAsTheirNumbersWrittenAsText)
{
    RecordList records = {{{"sead", "adm01"}, {"sesp", "S1"}, {"seid", "9"}},
        {{"sead", "adm01"}, {"sesp", "S1"}, {"seid", "007"}},
        {{"sead", "adm01"}, {"sesp", "S1"}, {"seid", "10"}},
        {{"sead", "adm01"}, {"sesp", "S1"}, {"seid", "8"}}};
    sort_seasons(records);
    // The id 007 is compared as "7" and so follows "10", but the record keeps its original
    // spelling. Compared as stored, 007 would have come first.
    EXPECT_EQ(column(records, "seid"), (std::vector<std::string>{"10", "007", "8", "9"}));
}

TEST(SortRecords, FullWidthSeasonIdsSortAsTheirNumbers)
{
    RecordList records = {{{"sead", "adm01"}, {"sesp", "S1"}, {"seid", "\uFF19"}},
        {{"sead", "adm01"}, {"sesp", "S1"}, {"seid", "\uFF11\uFF10"}},
        {{"sead", "adm01"}, {"sesp", "S1"}, {"seid", "8"}}};
    sort_seasons(records);
    // Compared by their raw bytes, both full-width ids would follow the plain 8; as numbers
    // written in ASCII they compare as "9" and "10".
    EXPECT_EQ(column(records, "seid"), (std::vector<std::string>{"\uFF11\uFF10", "8", "\uFF19"}));
}

TEST(SortRecords, KeepsTheOrderOfEqualKeys)
{
    RecordList records = {{{"kdsn", "B"}, {"tag", "1"}}, {{"kdsn", "A"}, {"tag", "2"}},
        {{"kdsn", "B"}, {"tag", "3"}}, {{"kdsn", "A"}, {"tag", "4"}}, {{"kdsn", "B"}, {"tag", "5"}}};
    sort_kids(records);
    EXPECT_EQ(column(records, "tag"), (std::vector<std::string>{"2", "4", "1", "3", "5"}));
}

// Values alike in their first bytes, or beyond their first eight, or in all but a NUL or a
// byte above 0x7F, sort as their bytes compare, ascending and descending, equal ones in place.
TEST(SortRecords, ValuesAlikeInTheirFirstBytesSortAsTheirBytesCompare)
{
    // The strings with a NUL are built by length, since a literal would end at it. They tell
    // "abcdefgh" apart from the same text with a NUL behind it.
    const std::string tails[] = {"", std::string(1, '\0'), "a", "ab", "abcdefgh", "abcdefghi", "abcdefgh" + std::string(1, '\0'),
        "\xC3\xA9", "\xFF", "b"};
    RecordList records;
    for (std::size_t i = 0; i < 60; ++i) {
        // "Family" lets the tail begin within the first eight bytes, while "Family000" already
        // fills nine, so its tails differ only beyond them. The step of 7 visits all ten tails,
        // and keys repeat after 20 records: 1 and 21 have the same name and sponsor, which puts
        // the order of equal records to the test.
        const std::string name = (i % 4 == 0 ? "Family" : "Family000") + tails[(i * 7) % std::size(tails)];
        records.push_back({{"mfad", "adm01"}, {"mfsp", i % 5 == 0 ? "S2" : "S1"}, {"mfsn", name}, {"tag", std::to_string(i)}});
    }
    for (const bool descending : {false, true}) {
        RecordList expected = records;
        // The reference leaves out mfad, which is the same in all these records. For descending
        // order it swaps the operands instead of reversing the sorted list, because a reversal
        // would also turn round the records with equal keys.
        std::stable_sort(expected.begin(), expected.end(), [descending](const Record& a, const Record& b) {
            const auto key = [](const Record& r) { return std::pair(r.get("mfsn"), r.get("mfsp")); };
            return descending ? key(b) < key(a) : key(a) < key(b);
        });
        RecordList sorted = records;
        if (descending)
            sort_records_descending(sorted, {"mfad", "mfsn", "mfsp"});
        else
            sort_records(sorted, {"mfad", "mfsn", "mfsp"});
        EXPECT_EQ(column(sorted, "tag"), column(expected, "tag")) << descending;
    }
}

TEST(SortRecordsDescending, ReversesTheKeysButKeepsTheOrderOfEqualOnes)
{
    RecordList records = {{{"prsn", "A"}, {"tag", "1"}}, {{"prsn", "B"}, {"tag", "2"}},
        {{"prsn", "A"}, {"tag", "3"}}, {{"prsn", "B"}, {"tag", "4"}}, {{"prsn", "10"}, {"tag", "5"}},
        {{"prsn", "9"}, {"tag", "6"}}};
    sort_records_descending(records, {"prsn"});
    // Tags 2 and 4 share "B" and stay in that order although the keys run downwards; "9" comes
    // before "10" since this is still text order.
    EXPECT_EQ(column(records, "tag"), (std::vector<std::string>{"2", "4", "1", "3", "6", "5"}));
}

TEST(MergeRecords, GivesTheOrderOfAppendingAndSorting)
{
    const auto participant = [](const char* season, const char* name, const char* tag) {
        return Record{{"prad", "adm01"}, {"prsp", "S1"}, {"prse", season}, {"prsn", name}, {"tag", tag}};
    };
    // Already in sort order, as the list to be merged into must be; the added records need no
    // order.
    RecordList sorted = {participant("1", "Adams", "1"), participant("5", "Baker", "2"), participant("5", "Cole", "3"),
        participant("9", "Adams", "4")};
    // Out of order, with a record equal to one already in the list and two equal to each other.
    const RecordList added = {participant("5", "Dunn", "5"), participant("10", "Eton", "6"),
        participant("5", "Baker", "7"), participant("5", "Abbot", "8"), participant("5", "Baker", "9")};

    RecordList expected = sorted;
    expected.insert(expected.end(), added.begin(), added.end());
    sort_participants(expected);
    merge_participants(sorted, added);

    EXPECT_EQ(column(sorted, "tag"), column(expected, "tag"));
    // Season "10" falls between "1" and "5" as text. Of the three equal Baker records the one
    // already in the list, 2, comes first, then 7 and 9 in the order they were added.
    EXPECT_EQ(column(sorted, "tag"), (std::vector<std::string>{"1", "6", "8", "2", "7", "9", "3", "5", "4"}));
}

TEST(MergeOrderedRecords, GivesTheOrderOfAppendingAndSortingForRecordsInOrder)
{
    const auto member = [](const char* sponsor, const char* name, const char* tag) {
        return Record{{"mfad", "adm01"}, {"mfsp", sponsor}, {"mfsn", name}, {"tag", tag}};
    };
    // A file not in order, and records in order with one equal to a record of the file.
    const RecordList file = {member("S2", "Cole", "1"), member("S1", "Baker", "2"), member("S1", "Eton", "3")};
    const RecordList added = {member("S1", "Adams", "4"), member("S1", "Baker", "5"), member("S3", "Dunn", "6")};
    // The empty start covers a merge into nothing, where the result is just the added records.
    for (const RecordList& start : {file, RecordList{}}) {
        RecordList expected = start;
        expected.insert(expected.end(), added.begin(), added.end());
        sort_members(expected);
        RecordList merged = start;
        // The file's records are sorted first because the merge takes both sides as ordered. From
        // the file above the tags then come out as 4, 2, 5, 3, 1, 6, with the file's Baker ahead
        // of the added one.
        sort_members(merged);
        merge_ordered_members(merged, added);
        EXPECT_EQ(column(merged, "tag"), column(expected, "tag"));
    }
}
