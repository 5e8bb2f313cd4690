/*
 * Checks stepping through ordered records without leaving a group. The first tests walk forward or
 * back among one sponsor's families; the last walks a list in which the group's records lie
 * scattered. In both, a null result means there is nowhere to go.
 */
#include "maintenance/record_walk.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Two sponsors' families in their stored order.
RecordList stored_families()
{
    RecordList families;
    for (const auto& [sponsor, name] : {std::pair{"FBC", "Adams"}, {"FBC", "Baker"}, {"FBC", "Cole"}, {"GCC", "Avery"}})
        families.push_back(Record{{"mfsp", sponsor}, {"mfsn", name}});
    return families;
}

struct WalkCase {
    bool forward;
    std::string sponsor;
    std::string sort_name;
    std::string expected;  // the sort name walked to; empty for none
};

void PrintTo(const WalkCase& walk, std::ostream* out)
{
    *out << (walk.forward ? "Next" : "Back") << " from " << walk.sponsor << "/" << walk.sort_name;
}

class FamilyWalk : public testing::TestWithParam<WalkCase> {};

}

TEST_P(FamilyWalk, StepsWithinTheSponsorAndStopsAtItsEnds)
{
    const WalkCase& walk = GetParam();
    RecordList families = stored_families();
    const Record* shown = family_after(families, walk.forward, "mfsp", "mfsn", walk.sponsor, walk.sort_name);
    // A null result is turned into an empty text, to match the cases that expect no step.
    EXPECT_EQ(shown ? shown->get("mfsn") : std::string(), walk.expected);
    if (shown) {
        EXPECT_EQ(shown->get("mfsp"), walk.sponsor);
    }
}

// Next from FBC/Cole gives none, although GCC/Avery follows it in the list. "Zed" and "Ad" are not
// stored, and no nearest name or prefix stands in for them. GCC/Adams gives none because Adams
// exists under FBC alone: sponsor and name must match together.
INSTANTIATE_TEST_SUITE_P(RecordWalk, FamilyWalk,
    testing::Values(WalkCase{true, "FBC", "Adams", "Baker"}, WalkCase{true, "FBC", "Cole", ""},
        WalkCase{true, "GCC", "Avery", ""}, WalkCase{false, "FBC", "Cole", "Baker"},
        WalkCase{false, "FBC", "Adams", ""}, WalkCase{false, "GCC", "Avery", ""},
        WalkCase{true, "FBC", "Zed", ""}, WalkCase{true, "FBC", "Ad", ""}, WalkCase{false, "GCC", "Adams", ""}));

TEST(RecordWalk, NextInGroupStepsOverOtherGroupsBetween)
{
    // Season 5 of FBC, with records of another season and sponsor between its own.
    RecordList order;
    for (const auto& [season, name] : {std::pair{"5", "Adams"}, {"6", "Baker"}, {"7", "Avery"}, {"5", "Cole"}, {"6", "Dunn"}})
        order.push_back(Record{{"prse", season}, {"prsn", name}});
    const auto current = [](const std::string& name) { return keys_equal("prse", "5", "prsn", name); };
    const RecordMatch in_season = key_equals("prse", "5");

    // From Adams the walk passes Baker in season 6 and Avery in season 7, and lands on Cole.
    const Record* shown = next_in_group(order, current("Adams"), in_season);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->get("prsn"), "Cole");
    EXPECT_EQ(next_in_group(order, current("Cole"), in_season), nullptr);
    // Baker is stored under season 6, so this start, which asks for season 5, matches no record.
    // The result is null even though Cole lies further on.
    EXPECT_EQ(next_in_group(order, current("Baker"), in_season), nullptr);
}
