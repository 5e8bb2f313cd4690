/*
 * Checks the stored form of a group cell, first through stored_group alone and then through
 * check_history_rows.
 */
#include "uploads/history_rows.h"

#include <gtest/gtest.h>

TEST(HistoryRows, AWholeNumberWithAZeroFractionIsThatNumber)
{
    // Only digits, a point and zeros together lose the fraction; leading zeros stay, and other
    // cells pass unchanged.
    const std::pair<const char*, const char*> cases[] = {{"1.0", "1"}, {"12.00", "12"}, {"03.0", "03"}, {"1", "1"},
        {"03", "03"}, {"1.5", "1.5"}, {"1.", "1."}, {".0", ".0"}, {"1.0.0", "1.0.0"}, {"-1.0", "-1.0"},
        {"A.0", "A.0"}, {"1,0", "1,0"}, {"", ""}};
    for (const auto& [cell, stored] : cases)
        EXPECT_EQ(stored_group(cell), stored) << cell;

    const UploadKeys keys{"adm01", "SP01", "2026-03-15"};
    const RecordList members = {{{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", "Adams"}}};
    const UploadOutcome outcome = check_history_rows(
        {{{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", "Adams"}, {"2001", "1.0"}, {"2002", "2.5"}}}, members, {}, keys);
    // One row with two group columns gives two records, in column order.
    ASSERT_EQ(outcome.added.size(), 2u);
    EXPECT_EQ(outcome.added[0].get("prgp"), "1");
    EXPECT_EQ(outcome.added[1].get("prgp"), "2.5");
}
