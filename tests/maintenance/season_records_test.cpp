/*
 * Checks the rules for season records: the stored key order and default texts of a new one, the
 * comparison of season IDs by number, and the refusal of an ID that repeats or falls below the
 * sponsor's reference season. The comparison works on IDs of any length, and the refusal tests
 * show where it counts by number and where the exact text decides.
 */
#include "maintenance/season_defaults.h"
#include "maintenance/season_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds just the sponsor and season ID, which is enough for the refusal tests.
Record season(const std::string& sponsor, const std::string& id) { return Record{{"sesp", sponsor}, {"seid", id}}; }

}

TEST(SeasonDefaults, HandoutTextsHaveTheirDocumentedLengths)
{
    EXPECT_EQ(std::string(DEFAULT_GUIDING_PRINCIPLES).size(), 223u);
    EXPECT_EQ(std::string(DEFAULT_HANDOUT_INSTRUCTIONS).size(), 1066u);
}

TEST(SeasonRecords, NewSeasonStoresItsKeysInOrderWithEmptyStampsAndDefaultTexts)
{
    const Record record = new_season_record({.admin_id = "newuser", .sponsor_id = "FBC", .season_id = "2026",
        .status = "Open", .name = "Spring", .leader = "Ann Lee", .phone = "817-555-1212", .email = "",
        .composition = "Adults Only", .today = "2026-03-15", .kickoff = "04-01-2026"});
    // Each key is followed by a space, hence the one at the end of the expected text. The check
    // fixes the order as well as the names.
    std::string keys;
    for (const auto& [key, value] : record.fields())
        keys += std::string(key) + " ";
    EXPECT_EQ(keys, "sead sesp seid sest senm seln seph seem secd serd sega sepc segc sedt segp sein sekm ");
    EXPECT_EQ(record.get("serd"), "");
    EXPECT_EQ(record.get("sega"), "");
    EXPECT_EQ(record.get("segp"), DEFAULT_GUIDING_PRINCIPLES);
    EXPECT_EQ(record.get("sein"), DEFAULT_HANDOUT_INSTRUCTIONS);
}

TEST(SeasonRecords, WholeNumberComparisonIgnoresLeadingZerosAndLength)
{
    // As plain text "10" would come before "9".
    EXPECT_TRUE(season_number_less("9", "10"));
    EXPECT_FALSE(season_number_less("10", "9"));
    // "05" and "5" are equal in value, so neither is less than the other.
    EXPECT_FALSE(season_number_less("05", "5"));
    EXPECT_FALSE(season_number_less("5", "005"));
    EXPECT_TRUE(season_number_less("007", "8"));
    // Longer than any machine integer.
    EXPECT_TRUE(season_number_less("99999999999999999999999", "100000000000000000000000"));
    EXPECT_FALSE(season_number_less("100000000000000000000000", "99999999999999999999999"));
    // A signed ID in a hand-edited file still compares by its value.
    EXPECT_TRUE(season_number_less("-3", "1"));
    EXPECT_FALSE(season_number_less("1", "-3"));
    // Among negative numbers the one with more digits is the smaller.
    EXPECT_TRUE(season_number_less("-10", "-9"));
}

TEST(SeasonRecords, AddRefusalAgainstTheSponsorsLastSeasonInFileOrder)
{
    // File order of a sponsor's seasons 5 and 10 is 10, 5: the reference is 5.
    const RecordList stored = {season("A", "10"), season("A", "5"), season("B", "90")};
    // For sponsor A, 7 passes because it is above the reference 5, although 10 is stored, while 10
    // itself is a duplicate. "05" passes: its text differs from "5" and its value is not lower. C
    // has no seasons, so even 0 passes, and "a" is a different sponsor from "A".
    const struct {
        const char* sponsor;
        const char* id;
        SeasonAddRefusal expected;
    } cases[] = {
        {"A", "7", SeasonAddRefusal::none},
        {"A", "5", SeasonAddRefusal::duplicate},
        {"A", "10", SeasonAddRefusal::duplicate},
        {"A", "05", SeasonAddRefusal::none},
        {"A", "4", SeasonAddRefusal::not_ascending},
        {"B", "89", SeasonAddRefusal::not_ascending},
        {"C", "0", SeasonAddRefusal::none},
        {"a", "1", SeasonAddRefusal::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(season_add_refusal(stored, season(c.sponsor, c.id)), c.expected) << c.sponsor << " " << c.id;
}
