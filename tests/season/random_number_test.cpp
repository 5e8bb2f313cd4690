/*
 * Tests with fixed seeds that drawn numbers have six digits, and that randomizing writes new ones
 * into prrn for the records of one sponsor and season alone and returns how many it changed.
 */
#include "season/random_number.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomNumber, SixDigitsFrom100000To999999)
{
    std::mt19937_64 generator(7);
    // In 20000 even draws from 900000 values about 220 are repeats, so some 19780 different
    // numbers are expected and the bound of 19000 leaves room.
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        const std::string number = draw_random_number(generator);
        ASSERT_EQ(number.size(), 6u) << number;
        ASSERT_NE(number[0], '0') << number;
        const int value = std::stoi(number);
        ASSERT_GE(value, 100000);
        ASSERT_LE(value, 999999);
        seen.insert(number);
    }
    // Spread over the range rather than stuck on a few values.
    EXPECT_GT(seen.size(), 19000u);
}

TEST(RandomizeSeason, NewNumbersForTheSeasonOnlyAndNothingElseChanges)
{
    const auto participant = [](const std::string& sponsor, const std::string& season, const std::string& number) {
        return Record{{"prad", "newuser"}, {"prsp", sponsor}, {"prse", season}, {"prsn", "Name"}, {"prrn", number},
            {"prgp", "3"}, {"prfn", "2"}, {"prp1", "1"}};
    };
    // Records 0 and 2 are of the season; record 1 differs in season and record 3 in sponsor.
    const RecordList before = {participant("FBC", "5", ""), participant("FBC", "6", "111111"),
        participant("FBC", "5", "222222"), participant("GRC", "5", "333333")};
    RecordList participants = before;
    std::mt19937_64 generator(20260315);
    EXPECT_EQ(randomize_season_participants(participants, "FBC", "5", generator), 2);
    EXPECT_EQ(participants[1], before[1]);
    EXPECT_EQ(participants[3], before[3]);
    for (int i : {0, 2}) {
        EXPECT_EQ(participants[i].get("prrn").size(), 6u);
        // With the old number put back, the record must equal its former self, which checks the
        // other fields at once.
        Record unchanged = participants[i];
        unchanged.set("prrn", before[i].get("prrn"));
        EXPECT_EQ(unchanged, before[i]);
    }
    // A second run draws again.
    const RecordList first_run = participants;
    // The generator goes on from where the first run left it, hence other numbers.
    randomize_season_participants(participants, "FBC", "5", generator);
    EXPECT_NE(participants[0].get("prrn"), first_run[0].get("prrn"));
    EXPECT_NE(participants[2].get("prrn"), first_run[2].get("prrn"));
    EXPECT_EQ(randomize_season_participants(participants, "FBC", "7", generator), 0);
}
