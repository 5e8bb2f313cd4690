/*
 * Checks the advice given for limits that do not form all groups, and the summary of a grouping
 * that is already stored in the records. The advice tests build ungrouped adults, count them and
 * compare the advised limits through the exact text. The check test gives its records group
 * numbers beforehand, since check_groups reads groups and does not form them.
 */
#include "season/group_advice.h"
#include "season/group_check.h"

#include <gtest/gtest.h>

namespace {

// The random number is a 1 followed by the sort name, so families are taken in the order of their
// names. An empty group means not yet placed.
Record adult(const std::string& sort_name, const std::string& code, const std::string& size,
    const std::array<std::string, 4>& prior = {}, const std::string& group = "")
{
    return {{"prad", "adm"}, {"prsp", "S1"}, {"prse", "2006"}, {"prsn", sort_name}, {"prgc", code},
        {"prrn", "1" + sort_name}, {"prgp", group}, {"prfn", size}, {"prp1", prior[0]}, {"prp2", prior[1]},
        {"prp3", prior[2]}, {"prp4", prior[3]}, {"prdt", ""}};
}

LimitsAdvice advice_for(const RecordList& participants, const GroupLimits& typed)
{
    return advise_limits(participants, "S1", "2006", typed, count_heads(participants, "S1", "2006", "Adults Only"));
}

TEST(GroupAdvice, LooksBackLessOnlyWhenNoSizesHelp)
{
    // A, B and C shared a group last season; with any look-back the first group keeps A alone.
    const RecordList participants = {adult("A", "Routine", "2", {"1"}), adult("B", "Routine", "2", {"1"}),
        adult("C", "Routine", "2", {"1"})};
    const LimitsAdvice advice = advice_for(participants, {3, 6, 1});
    ASSERT_TRUE(advice.limits);
    // The typed sizes stay as they are: without look-back the three families of 2 fill one group
    // of 6 exactly.
    EXPECT_EQ(advice.text, "These limits form all groups: Max Families 3, Max Group Size 6, Look Back Seasons 0.");
}

TEST(GroupAdvice, KeepsTheLookBackAndChangesTheSizesAsLittleAsPossible)
{
    // With a group size of 8 the three families of 4 need the second group; 7 and 6 stall.
    const RecordList participants = {adult("A", "Routine", "4", {"1", "2"}), adult("B", "Routine", "4", {"2", "3"}),
        adult("C", "Routine", "4", {"3", "4"})};
    const LimitsAdvice advice = advice_for(participants, {5, 6, 2});
    ASSERT_TRUE(advice.limits);
    EXPECT_EQ(advice.text, "These limits form all groups: Max Families 5, Max Group Size 8, Look Back Seasons 2.");
}

TEST(GroupAdvice, SaysWhyWhenNoAllowedLimitsPlaceEveryone)
{
    const RecordList leaders = {adult("A", "Leadership", "2"), adult("B", "Leadership", "2"),
        adult("C", "Leadership", "2")};
    const LimitsAdvice advice = advice_for(leaders, {3, 6, 0});
    // When nothing helps, limits is empty and the text carries the reason. More room would not
    // help here, as the three Leadership families may not share a group.
    EXPECT_FALSE(advice.limits);
    EXPECT_EQ(advice.text,
        "No limits form all groups: there are more Leadership families than groups for them to join, and no group "
        "takes two.");
    const RecordList giant = {adult("A", "Routine", "2"), adult("G", "Routine", "20")};
    // The family is measured against 16, the largest size that may be typed, and not against the 6
    // typed here, because the advice could have raised that.
    EXPECT_EQ(advice_for(giant, {3, 6, 0}).text,
        "No limits form all groups: the family G has 20 members, more than the largest allowed group of 16.");
}

TEST(GroupCheck, CountsEveryPairThatMeetsAgainAlsoFifthAndSixthFamilies)
{
    // Group 1: E and F (fifth and sixth) shared group 5 last season and group 7 four seasons
    // ago; A and B shared group 2 two seasons ago. Group 2 has no history.
    const RecordList participants = {
        adult("A", "Routine", "2", {"1", "2", "", ""}, "1"),
        adult("B", "Routine", "1", {"2", "2", "", ""}, "1"),
        adult("C", "Routine", "3", {"3", "", "", ""}, "1"),
        adult("D", "Routine", "2", {"4", "", "", ""}, "1"),
        adult("E", "Routine", "2", {"5", "", "", "7"}, "1"),
        adult("F", "Routine", "2", {"5", "", "", "7"}, "1"),
        adult("G", "Leadership", "4", {}, "2"),
        adult("H", "Routine", "5", {}, "2"),
        adult("X", "Routine", "2", {"5"}, ""),
    };
    const GroupCheck check = check_groups(participants, "S1", "2006");
    EXPECT_EQ(check.meeting_again, (std::array<long long, 4>{1, 1, 0, 1}));
    EXPECT_EQ(group_check_text(check, {2005, 2004, 2003, 2002}),
        "Families meeting again: 1 from last season, 1 from two seasons ago, 0 from three seasons ago, 1 from four "
        "seasons ago. Groups of 2 to 6 families, 9 to 12 persons.");
    // A 0 stands for a season that is not there, and its count is left out of the text. The check
    // itself is the same one as above, with its pairs of two and four seasons ago.
    EXPECT_EQ(group_check_text(check, {2005, 0, 0, 0}),
        "Families meeting again: 1 from last season. Groups of 2 to 6 families, 9 to 12 persons.");
    EXPECT_EQ(group_check_text(check, {0, 0, 0, 0}),
        "No earlier seasons to compare with. Groups of 2 to 6 families, 9 to 12 persons.");
}

}
