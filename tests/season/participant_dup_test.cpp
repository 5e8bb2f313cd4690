/*
 * Tests that check_participant_dup answers "True" only when one record matches administrator,
 * sponsor, season and sort name together, and "False" for an empty list.
 */
#include "season/participant_dup.h"

#include <gtest/gtest.h>

namespace {

Record participant(const std::string& admin, const std::string& sponsor, const std::string& season,
    const std::string& sort_name)
{
    return Record{{"prad", admin}, {"prsp", sponsor}, {"prse", season}, {"prsn", sort_name}};
}

}

TEST(ParticipantDup, TrueOnlyWhenAllFourKeysMatch)
{
    const RecordList list = {participant("newuser", "FBC", "2001", "Smith John"),
        participant("other", "FBC", "2002", "Lee Ann")};
    struct Case {
        const char* admin;
        const char* sponsor;
        const char* season;
        const char* sort_name;
        const char* expected;
    };
    // The third row takes its season from one record and its name from the other, so it would fail
    // if the keys were matched across different records. The last two rows show that the name is
    // compared whole and with its letter case.
    const Case cases[] = {
        {"newuser", "FBC", "2001", "Smith John", "True"},
        {"newuser", "FBC", "2002", "Lee Ann", "False"},  // same keys, another administrator
        {"newuser", "FBC", "2002", "Smith John", "False"},
        {"newuser", "GBC", "2001", "Smith John", "False"},
        {"newuser", "FBC", "2001", "Smith", "False"},
        {"newuser", "FBC", "2001", "smith john", "False"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check_participant_dup(c.admin, c.sponsor, c.season, c.sort_name, list), c.expected)
            << c.admin << " " << c.sponsor << " " << c.season << " " << c.sort_name;
}

TEST(ParticipantDup, EmptyListHasNoDuplicate)
{
    EXPECT_EQ(check_participant_dup("newuser", "FBC", "2001", "Smith John", {}), "False");
}
