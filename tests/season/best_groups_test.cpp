/*
 * Checks the search for the best grouping of a season in three ways: small hand-made seasons with
 * known answers, an exhaustive search on seasons of up to 22 families, and the forming procedure
 * plus an annealing on seasons of up to 300. Records are built or generated, heads are counted for
 * a composition, and records, limits and counts go to the search together. The resulting group_of
 * runs parallel to the records, with 0 for one left out. For the comparisons with other searches
 * the result is cut into one grouping per class.
 */
#include "season/best_groups.h"

#include "bench/support/generated_season.h"
#include "season/class_grouping.h"
#include "tests/season/exact_grouping.h"
#include "tests/season/reference_annealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// prior holds the earlier group numbers, last season first; an empty string is no group in that
// season. A family given a season other than 2005 is in the list but must not be grouped.
struct Family {
    std::string sort_name;
    std::string code;
    std::string size;
    std::array<std::string, 4> prior = {};
    std::string season = "2005";
};

// The season's participants, taken in the order given: the random numbers rise with it.
RecordList season_of(const std::vector<Family>& families)
{
    RecordList participants;
    for (std::size_t i = 0; i < families.size(); ++i) {
        const Family& f = families[i];
        // Six digits for every family, so the random numbers rise in the same order whether they
        // are compared as text or as numbers.
        participants.push_back({{"prad", "adm"}, {"prsp", "S1"}, {"prse", f.season}, {"prsn", f.sort_name},
            {"prgc", f.code}, {"prrn", std::to_string(100000 + i)}, {"prgp", ""}, {"prfn", f.size},
            {"prp1", f.prior[0]}, {"prp2", f.prior[1]}, {"prp3", f.prior[2]}, {"prp4", f.prior[3]},
            {"prdt", "2026-03-15"}});
    }
    return participants;
}

// The heads are counted for the same sponsor and season as the search uses. The composition enters
// through these counts and decides whether youth classes get groups at all.
BestGroups best_of(const RecordList& participants, const GroupLimits& limits,
    const std::string& composition = "Adults & Youth")
{
    return find_best_groups_of(participants, "S1", "2005", limits,
        count_heads(participants, "S1", "2005", composition));
}

// groups runs parallel to families, not to the order of the classes: in the first case N1 stands
// first and has group 5.
struct RuleCase {
    const char* rule;
    std::string composition;
    GroupLimits limits;
    std::vector<Family> families;
    std::vector<long long> groups;   // expected per family; 0 for none
};

TEST(BestGroups, KeepsTheRulesOfAGrouping)
{
    // Limits read Max Families, Max Group Size, Look Back Seasons. In the first case the adults
    // are 12 persons and need two groups of at most 8. A1 and A3 met last season and must part: A1
    // with A4 and A2 with A3 give 6 and 6 persons (72 squared), better than A1 with A2 and A3 with
    // A4, 8 and 4 (80). In the Leadership case R1 met L1 last season and L2 two seasons ago, which
    // leaves L3.
    const std::vector<RuleCase> cases = {
        {"adults first, then each youth class in order, never mixed; Max Families 3", "Adults & Youth", {3, 8, 1},
            {{"N1", "Nursery", "1"}, {"H1", "High School", "1"}, {"A1", "Routine", "4", {"1"}},
                {"A2", "Routine", "4"}, {"A3", "Routine", "2", {"1"}}, {"A4", "Routine", "2"},
                {"H2", "High School", "1"}, {"M1", "Middle School", "2"}, {"Old", "Routine", "2", {}, "2004"},
                {"None", "", "2"}},
            {5, 3, 1, 2, 2, 1, 3, 4, 0, 0}},
        {"one Leadership family per group, so as many groups as Leadership families", "Adults Only", {4, 16, 2},
            {{"L1", "Leadership", "2", {"1"}}, {"L2", "Leadership", "2", {"2", "5"}}, {"L3", "Leadership", "2"},
                {"R1", "Routine", "2", {"1", "5"}}, {"R2", "Routine", "2", {"2"}}},
            {1, 2, 3, 3, 1}},
        {"a family as large as Max Group Size fills a group; the size limit holds exactly", "Adults Only", {3, 6, 0},
            {{"X", "Routine", "6"}, {"Y", "Routine", "3"}, {"Z", "Routine", "3"}}, {1, 2, 2}},
        {"an empty or unreadable family count is no persons", "Adults Only", {3, 6, 0},
            {{"X", "Routine", "6"}, {"Y", "Routine", ""}, {"Z", "Routine", "x"}}, {1, 1, 1}},
        {"youth are not grouped when the composition has none", "Adults & Kids", {3, 6, 0},
            {{"A", "Routine", "2"}, {"H", "High School", "1"}}, {1, 0}},
        {"youth classes take their own groups of the same limits and look-back", "Adults, Kids & Youth", {3, 6, 2},
            {{"A", "Routine", "2"}, {"C1", "Children", "2", {"1", "5"}}, {"C2", "Children", "2", {"1"}},
                {"C3", "Children", "2", {"2", "5"}}, {"C4", "Children", "2", {"2"}}, {"G1", "Gap Youth", "6"}},
            {1, 3, 4, 4, 3, 2}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const RecordList participants = season_of(c.families);
        const BestGroups best = best_of(participants, c.limits, c.composition);
        // A failure here ends the whole test, so the cases after it are not run.
        ASSERT_TRUE(best.formed);
        EXPECT_EQ(best.group_of, c.groups);
        // Groups are numbered from 1 without gaps across the classes, so the highest expected
        // number is also the count of groups.
        EXPECT_EQ(best.groups, *std::max_element(c.groups.begin(), c.groups.end()));
        EXPECT_EQ(best.placed, std::count_if(c.groups.begin(), c.groups.end(), [](long long g) { return g != 0; }));
    }
}

// Giant is one person over the limit, while Big with exactly 12 is allowed. H is too large as
// well, yet the message names Giant, which comes earlier.
TEST(BestGroups, SaysWhyWhenAFamilyIsLargerThanAnyGroup)
{
    const RecordList participants = season_of({{"A", "Routine", "2"}, {"Giant", "Routine", "13"},
        {"Big", "Routine", "12"}, {"H", "High School", "20"}});
    const BestGroups best = best_of(participants, {4, 12, 2});
    EXPECT_FALSE(best.formed);
    EXPECT_EQ(best.why_not, "No grouping fits these limits: the family Giant has 13 members, more than Max Group Size 12.");
    // One family too large leaves everyone without a group, even A, which would fit.
    EXPECT_EQ(best.group_of, (std::vector<long long>{0, 0, 0, 0}));
    EXPECT_EQ(best.placed, 0);
}

TEST(BestGroups, FewerGroupsComeBeforeFamiliesMeetingAgain)
{
    // Two groups would keep the four apart in pairs; one group holds them all.
    const RecordList participants = season_of({{"A", "Routine", "2", {"1"}}, {"B", "Routine", "2", {"1"}},
        {"C", "Routine", "2", {"1"}}, {"D", "Routine", "2", {"1"}}});
    const BestGroups best = best_of(participants, {4, 8, 1});
    EXPECT_EQ(best.groups, 1);
    // Four families that all met make 4 * 3 / 2 = 6 pairs. Two groups of two would leave just 2
    // pairs and still lose, because the number of groups is compared first.
    EXPECT_EQ(best.score.meeting_again, (std::array<long long, 4>{6, 0, 0, 0}));
}

TEST(BestGroups, LastSeasonComesBeforeTheSeasonBefore)
{
    // A and B met last season. Apart, D (4 persons) cannot join A (3), so it joins B, whom it
    // met two seasons ago, and A meets C or E meets F; together with E, nobody meets again
    // from two seasons ago.
    const RecordList participants = season_of({{"A", "Routine", "3", {"1", "7"}}, {"B", "Routine", "1", {"1", "8"}},
        {"C", "Routine", "1", {"", "7"}}, {"D", "Routine", "4", {"", "8"}}, {"E", "Routine", "1", {"", "9"}},
        {"F", "Routine", "1", {"", "9"}}});
    const BestGroups best = best_of(participants, {3, 6, 2});
    // A, B and E against C, D and F would score 1, 0, 0, 0. Seasons are compared from the latest
    // back, so 0, 2, 0, 0 is better although more pairs meet.
    EXPECT_EQ(best.score.meeting_again, (std::array<long long, 4>{0, 2, 0, 0}));
    EXPECT_NE(best.group_of[0], best.group_of[1]);
    // Looking back one season only, the season before does not count.
    EXPECT_EQ(best_of(participants, {3, 6, 1}).score.meeting_again, (std::array<long long, 4>{0, 0, 0, 0}));
    // Looking back none, A and B may meet again for groups of 5 and 6 persons.
    const BestGroups blind = best_of(participants, {3, 6, 0});
    // Six families at 3 to a group fill two groups, and A and D cannot share one (3 + 4 > 6). Each
    // takes two of the one-person families, which gives 5 and 6.
    EXPECT_EQ(blind.score.persons_squared, 25 + 36);
}

TEST(BestGroups, FamiliesMeetingAgainComeBeforeEvenGroups)
{
    // Groups of 8 and 8 persons would put A and B together; 9 and 7 keep them apart.
    const RecordList participants = season_of({{"A", "Routine", "3", {"1"}}, {"B", "Routine", "3", {"1"}},
        {"C", "Routine", "4"}, {"D", "Routine", "2"}, {"E", "Routine", "2"}, {"F", "Routine", "2", {"2"}}});
    const BestGroups best = best_of(participants, {4, 16, 1});
    EXPECT_EQ(best.score.meeting_again[0], 0);
    // With A and B apart, each group has one family of 3 and otherwise even sizes, so both totals
    // are odd. The most even split of 16 persons is then 9 and 7: 81 + 49 = 130, against 64 + 64 =
    // 128 when the two may meet.
    EXPECT_EQ(best.score.persons_squared, 130);
    EXPECT_EQ(best_of(participants, {4, 16, 0}).score.persons_squared, 128);
}

TEST(BestGroups, SameRecordsAndLimitsGiveTheSameGroups)
{
    const RecordList participants = generated_season({120, 7, {1, 2, 2, 3, 4, 5}, 8});
    const HeadCounts counts = count_heads(participants, "SP01", "2005", "Adults & Youth");
    const BestGroups first = find_best_groups_of(participants, "SP01", "2005", {8, 16, 4}, counts);
    const BestGroups again = find_best_groups_of(participants, "SP01", "2005", {8, 16, 4}, counts);
    EXPECT_EQ(first.group_of, again.group_of);
    // The list in another order: the same families in the same groups.
    RecordList reversed(participants.rbegin(), participants.rend());
    // group_of follows the list it was made from, so the two results cannot be compared position
    // by position; the sort name ties them together.
    const BestGroups turned = find_best_groups_of(reversed, "SP01", "2005", {8, 16, 4}, counts);
    std::map<std::string, long long> by_name, turned_by_name;
    for (std::size_t i = 0; i < participants.size(); ++i) {
        by_name[std::string(participants[i].get("prsn"))] = first.group_of[i];
        turned_by_name[std::string(reversed[i].get("prsn"))] = turned.group_of[i];
    }
    EXPECT_EQ(by_name, turned_by_name);
    // The score is worked out again from the records and the group numbers, so the search cannot
    // report a score that its own groups do not have.
    EXPECT_EQ(grouping_score(participants, "SP01", "2005", {8, 16, 4}, counts, first.group_of), first.score);
}

// Each class's groups as the search numbered them, as a grouping of the class.
ClassGrouping class_grouping_of(const SeasonClass& season_class, const BestGroups& best)
{
    std::map<long long, int> index;
    ClassGrouping grouping;
    // records holds positions in the season's list. Season group numbers become numbers from 0 in
    // order of first appearance: 3, 4, 3 turns into 0, 1, 0. size() is read before the insertion,
    // so a new number gets the next free index and a known one keeps its own.
    for (std::size_t record : season_class.records)
        grouping.group_of.push_back(
            index.try_emplace(best.group_of[record], static_cast<int>(index.size())).first->second);
    grouping.groups = static_cast<int>(index.size());
    return grouping;
}

TEST(BestGroups, EqualsTheTrueBestOnSmallSeasons)
{
    struct Small {
        int families;
        std::uint64_t seed;
        GroupLimits limits;
    };
    // The exhaustive search takes seconds from about twenty families with four seasons on.
    const std::vector<Small> seasons = {{12, 1, {3, 8, 4}}, {16, 2, {4, 10, 4}}, {18, 3, {6, 12, 2}},
        {20, 4, {5, 16, 4}}, {22, 5, {8, 16, 3}}};
    for (const Small& small : seasons) {
        SCOPED_TRACE(std::to_string(small.families) + " families, seed " + std::to_string(small.seed));
        // History in groups of eight over a church this small: many families met before.
        const RecordList participants = generated_season({small.families, small.seed, {1, 2, 2, 3, 4}, 12});
        const HeadCounts counts = count_heads(participants, "SP01", "2005", "Adults & Youth");
        const BestGroups best = find_best_groups_of(participants, "SP01", "2005", small.limits, counts);
        ASSERT_TRUE(best.formed);
        // Classes share no groups, so the season's grouping is the best one when that of each
        // class is. Another grouping of equal cost is accepted: a failure needs one that is
        // strictly better.
        for (const SeasonClass& season_class :
            season_classes(participants, "SP01", "2005", small.limits, counts)) {
            const ClassGrouping ours = class_grouping_of(season_class, best);
            EXPECT_FALSE(better_grouping(season_class.problem, ours)) << "class " << season_class.group_class;
        }
    }
}

// A search that returned none every time would let the comparison on small seasons pass; this test
// rules that out.
TEST(ExactGrouping, FindsABetterGroupingWhereThereIsOne)
{
    // The oracle itself: the packing's first grouping of a conflicted season can be bettered.
    const RecordList participants = generated_season({12, 1, {1, 2, 2, 3, 4}, 0});
    const auto classes = season_classes(participants, "SP01", "2005", {3, 8, 4},
        count_heads(participants, "SP01", "2005", "Adults Only"));
    const ClassGrouping packed = fewest_groups(classes.front().problem);
    const auto better = better_grouping(classes.front().problem, packed);
    ASSERT_TRUE(better);
    // The packing is expected to use as few groups as possible already, so the gain must show in
    // the cost.
    EXPECT_LT(class_cost(classes.front().problem, *better), class_cost(classes.front().problem, packed));
}

// A church generated with four seasons of history in groups of eight.
struct Church {
    int families;
    std::uint64_t seed;
    GroupLimits limits;
};

TEST(BestGroups, BeatsTheProcedureAndALongAnnealingOnGeneratedChurches)
{
    const std::vector<Church> churches = {{40, 1, {8, 16, 4}}, {40, 2, {6, 12, 4}}, {60, 3, {12, 16, 4}},
        {80, 4, {8, 16, 4}}, {120, 5, {6, 14, 4}}, {200, 6, {8, 16, 3}}, {300, 7, {8, 16, 4}}};
    for (const Church& church : churches) {
        SCOPED_TRACE(std::to_string(church.families) + " families, seed " + std::to_string(church.seed));
        const RecordList participants = generated_season({church.families, church.seed, {1, 2, 2, 3, 3, 4, 5}, 8});
        const HeadCounts counts = count_heads(participants, "SP01", "2005", "Adults & Youth");
        const BestGroups best = find_best_groups_of(participants, "SP01", "2005", church.limits, counts);
        ASSERT_TRUE(best.formed);

        // Every question is answered no. A run that places everyone then ends Declined at its last
        // question and still hands back its groups, which can be scored. A stalled run ends
        // Incomplete and is skipped, as a partial grouping is no fair comparison.
        const FormingResult procedure = FormingSeason(participants, "SP01", "2005")
            .form(church.limits, counts, [](const std::string&, const std::string&) { return false; });
        if (procedure.end == FormingEnd::Declined) {
            EXPECT_LE(best.score,
                grouping_score(participants, "SP01", "2005", church.limits, counts, procedure.group_of));
        }

        for (const SeasonClass& season_class :
            season_classes(participants, "SP01", "2005", church.limits, counts)) {
            const ClassGrouping ours = class_grouping_of(season_class, best);
            const ClassGrouping annealed = best_annealing(season_class.problem, 4, 1000000);
            // The costs below compare fairly only between groupings with as many groups, since
            // more groups make it easier to keep families apart and to lower the persons squared.
            EXPECT_EQ(ours.groups, annealed.groups);
            // At most, not equal: the annealing proves nothing about the best cost, so the search
            // may well go below it.
            EXPECT_LE(class_cost(season_class.problem, ours), class_cost(season_class.problem, annealed))
                << "class " << season_class.group_class;
        }
    }
}

}
