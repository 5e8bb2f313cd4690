/*
 * Checks how a record keeps its ordered key and value pairs when it is cleared and refilled,
 * copied into a list, edited in place, compared, or built from the same keys as another. The tests
 * build records, change some of them, then flatten each to "key=value" texts and compare those, so
 * key order, presence and value are all checked at once. Records with equal keys may share them,
 * and the tests hold that a change to one must not show in another.
 */
#include "app/record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> described(const Record& record)
{
    std::vector<std::string> out;
    for (const auto& [key, value] : record.fields())
        out.push_back(std::string(key) + "=" + std::string(value));
    return out;
}

// Records made in turn in one record, as the readers make them, and then changed one by one.
RecordList built_in_turn(const std::vector<std::vector<Record::Field>>& rows)
{
    RecordList records;
    // One record is cleared and refilled for each row, and a copy goes into the list, so later
    // changes to a stored record must reach neither its neighbours nor the next row.
    Record made;
    for (const auto& row : rows) {
        made.clear();
        for (const auto& [key, value] : row)
            made.set(key, value);
        records.push_back(made);
    }
    return records;
}

}

TEST(Record, RecordsBuiltInTurnKeepEachTheirOwnKeysAndValues)
{
    RecordList records = built_in_turn({
        {{"a", "1"}, {"b", "2"}, {"c", "3"}},
        {{"a", "4"}, {"b", "5"}, {"c", "6"}},
        {{"a", "7"}, {"b", ""}},
        {{"a", "8"}, {"x", "9"}, {"c", "10"}},
        {{"a", "11"}, {"b", "12"}, {"c", "13"}},
        {},
    });
    // The new key goes into a record built with the same keys as records[0]; the lookup of "d"
    // there must still find nothing.
    records[1].set("d", "new");
    records[0].set("b", "two");
    records[4].set("a", "");

    EXPECT_EQ(described(records[0]), (std::vector<std::string>{"a=1", "b=two", "c=3"}));
    EXPECT_EQ(described(records[1]), (std::vector<std::string>{"a=4", "b=5", "c=6", "d=new"}));
    EXPECT_EQ(described(records[2]), (std::vector<std::string>{"a=7", "b="}));
    EXPECT_EQ(described(records[3]), (std::vector<std::string>{"a=8", "x=9", "c=10"}));
    EXPECT_EQ(described(records[4]), (std::vector<std::string>{"a=", "b=12", "c=13"}));
    EXPECT_EQ(records[5].size(), 0u);
    // A missing key reads as an empty text, just as "b" does here with its stored empty value. The
    // two differ only in the field list, which shows "b=" but no "c".
    EXPECT_EQ(records[2].get("c"), "");
    EXPECT_EQ(records[3].get("b"), "");
    EXPECT_EQ(records[0].get("d"), "");
    // The values are joined in field order with nothing between them: "1", "two" and "3" give
    // "1two3".
    EXPECT_EQ(records[0].values(), "1two3");
}

TEST(Record, ValuesChangeInPlaceAndAValueMayComeFromTheRecordItself)
{
    Record record{{"a", "short"}, {"b", "a much longer value than the others"}, {"c", ""}};
    record.set("c", record.get("b"));
    // Four characters from offset 2 of "a much longer..." are "much".
    record.set("a", record.get("b").substr(2, 4));
    // Index 1 is "b". Emptying it must leave "c", which took its value earlier, with the long
    // text.
    record.set_value(1, "");
    record.set("d", record.get("c"));
    EXPECT_EQ(described(record),
        (std::vector<std::string>{"a=much", "b=", "c=a much longer value than the others", "d=a much longer value than the others"}));
}

TEST(Record, EqualRecordsAreEqualWhetherOrNotTheyShareTheirKeys)
{
    const RecordList shared = built_in_turn({{{"a", "1"}, {"b", "2"}}, {{"a", "1"}, {"b", "2"}}});
    const Record alone{{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(shared[0], shared[1]);
    EXPECT_EQ(shared[0], alone);
    // The same values split at another place are other values.
    EXPECT_FALSE((Record{{"a", "12"}, {"b", ""}}) == alone);
    // Equal values under another key are unequal too, and so is a record holding just the first of
    // the two fields.
    EXPECT_FALSE((Record{{"a", "1"}, {"c", "2"}}) == alone);
    EXPECT_FALSE((Record{{"a", "1"}}) == alone);
}

TEST(Record, RecordsMadeFromTheSameFieldsStayApartWhenOneChanges)
{
    Record first{{"a", "1"}, {"b", "2"}};
    Record second{{"a", "3"}, {"b", "4"}};
    // Without shared keys the changes below would prove nothing.
    ASSERT_TRUE(first.shares_keys_with(second));
    second.set("c", "5");
    first.set("d", "6");
    // Made after the other two have grown, it must have picked up neither "c" nor "d".
    const Record third{{"a", "7"}, {"b", "8"}};
    EXPECT_EQ(described(first), (std::vector<std::string>{"a=1", "b=2", "d=6"}));
    EXPECT_EQ(described(second), (std::vector<std::string>{"a=3", "b=4", "c=5"}));
    EXPECT_EQ(described(third), (std::vector<std::string>{"a=7", "b=8"}));
}
