/*
 * Pins down the rules of the group forming on small seasons whose groups can be worked out by
 * hand. Each test builds ungrouped records, counts the heads, runs form_groups with scripted
 * answers, and then looks at the result, the questions asked or the group numbers written into the
 * records. The numbers are written after a yes to the last question; any other ending must leave
 * the records as they were, which is why several tests keep a copy from before.
 */
#include "season/group_forming.h"

#include <gtest/gtest.h>

namespace {

// Only last season's group can be given; the other three prior groups stay empty. An empty
// random_number means that the place in the list decides.
struct Family {
    std::string sort_name;
    std::string code;
    std::string size;
    std::string prior1 = "";
    std::string random_number = "";
};

// The season's participants in the order given, which is their taking order unless random
// numbers are given.
RecordList season_of(const std::vector<Family>& families)
{
    RecordList participants;
    int position = 0;
    for (const Family& family : families) {
        // Six digits from 100000 on, since the numbers are compared as text: with fewer digits a
        // 10 would come before a 9.
        const std::string random_number =
            family.random_number.empty() ? std::to_string(100000 + position) : family.random_number;
        participants.push_back({{"prad", "adm"}, {"prsp", "S1"}, {"prse", "2005"}, {"prsn", family.sort_name},
            {"prgc", family.code}, {"prrn", random_number}, {"prgp", ""}, {"prfn", family.size},
            {"prp1", family.prior1}, {"prp2", ""}, {"prp3", ""}, {"prp4", ""}, {"prdt", "2026-03-15"}});
        ++position;
    }
    return participants;
}

// The default composition includes every class, so youth are grouped unless a test asks for less.
HeadCounts counts_of(const RecordList& participants, const std::string& composition = "Adults, Kids & Youth")
{
    return count_heads(participants, "S1", "2005", composition);
}

// Answers from a list and keeps the texts asked.
struct Answers {
    std::vector<bool> answers;
    std::vector<std::string> asked;

    FormingQuestion question()
    {
        // The size is read after the question is noted, so the first question takes answers[0].
        // Past the end of the list the answer is no, which ends the run.
        return [this](const std::string& title, const std::string& text) {
            asked.push_back(title + "|" + text);
            return asked.size() <= answers.size() && answers[asked.size() - 1];
        };
    }
};

// Reads the groups from the records and not from the result, to test what was really stored. An
// empty string is a family without a group.
std::vector<std::string> groups_of(const RecordList& participants)
{
    std::vector<std::string> groups;
    for (const Record& participant : participants)
        groups.emplace_back(participant.get("prgp"));
    return groups;
}

// With look-back 1, A and B open group 1. C met A last season, D would be a second Leadership
// family, and E brings the group to 2 + 2 + 3 = 7 persons and three families. C, D and F make
// group 2. With look-back 0 nothing keeps C out, so A, B, C and D, E, F result.
const std::vector<Family> worked_example = {
    {"A", "Routine", "2", "1"},
    {"B", "Leadership", "2", "2"},
    {"C", "Routine", "2", "1"},
    {"D", "Leadership", "2", ""},
    {"E", "Routine", "3", "3"},
    {"F", "Routine", "2", "2"},
};

TEST(GroupForming, WorkedExampleWithLookBackOneAndZero)
{
    struct Case {
        long long look_back;
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {1, {"1", "1", "2", "2", "1", "2"}},
        {0, {"1", "1", "1", "2", "2", "2"}},
    };
    for (const Case& c : cases) {
        RecordList participants = season_of(worked_example);
        Answers answers{{true}, {}};
        const FormingResult result =
            form_groups(participants, "S1", "2005", {3, 8, c.look_back}, counts_of(participants), answers.question());
        EXPECT_EQ(result.end, FormingEnd::Formed);
        EXPECT_EQ(result.groups, 2);
        EXPECT_EQ(groups_of(participants), c.groups) << "look back " << c.look_back;
        // The run never stalled, so the question at the end is the only one, and it names the 6
        // families placed.
        EXPECT_EQ(answers.asked, std::vector<std::string>{"End of assignments |Assigned: = 6  Continue Y/N?"});
    }
}

TEST(GroupForming, AStalledGroupAsksBeforeEveryPassFromTheThirdAndANoLeavesEverythingAsItWas)
{
    RecordList participants = season_of({{"A", "Routine", "4"}, {"B", "Routine", "4"}, {"C", "Routine", "4"}});
    const RecordList before = participants;
    // After A no other family fits into group 1 (4 + 4 > 6), so further passes place nobody and
    // the count stays at 1. The yes allows pass 3, and the no before pass 4 ends the run.
    Answers answers{{true, false}, {}};
    const FormingResult result =
        form_groups(participants, "S1", "2005", {3, 6, 0}, counts_of(participants), answers.question());
    EXPECT_EQ(result.end, FormingEnd::Incomplete);
    EXPECT_EQ(answers.asked, (std::vector<std::string>{"Assignment Progress|Pass: 3  Assigned: 1  Continue?",
                                 "Assignment Progress|Pass: 4  Assigned: 1  Continue?"}));
    // A had a place when the run stopped, but its record does not show it either.
    EXPECT_EQ(participants, before);
}

TEST(GroupForming, TakingOrderIsTheRandomNumberAsTextWithTiesBySortName)
{
    // In list (sort-name) order; taking order is C (100000), A and B (tied, by name), D (99).
    RecordList participants = season_of({{"A", "Routine", "2", "", "500000"}, {"B", "Routine", "2", "", "500000"},
        {"C", "Routine", "2", "", "100000"}, {"D", "Routine", "2", "", "99"}});
    Answers answers{{true}, {}};
    form_groups(participants, "S1", "2005", {3, 16, 0}, counts_of(participants), answers.question());
    // D is taken last and finds group 1 full with three families. Compared as numbers, 99 would
    // come first, and B would be the one left for group 2.
    EXPECT_EQ(groups_of(participants), (std::vector<std::string>{"1", "1", "1", "2"}));
}

TEST(GroupForming, FamilySizesEmptyOrExactlyTheLimit)
{
    // A fills group 1 on its own; B and C count 0 persons and always fit.
    RecordList participants =
        season_of({{"A", "Routine", "8"}, {"B", "Routine", ""}, {"C", "Routine", "x"}, {"D", "Routine", "8"}});
    Answers answers{{true}, {}};
    form_groups(participants, "S1", "2005", {3, 8, 0}, counts_of(participants), answers.question());
    // Group 1 is full at 8 persons, so B and C are not added to it although they count 0. They
    // open group 2, where D still fits because 0 + 0 + 8 is exactly the limit.
    EXPECT_EQ(groups_of(participants), (std::vector<std::string>{"1", "2", "2", "2"}));
}

TEST(GroupForming, FifthAndSixthFamiliesAreTestedAgainstTheFirstFourOnly)
{
    RecordList participants = season_of({{"A", "Routine", "1", "1"}, {"B", "Routine", "1", "2"},
        {"C", "Routine", "1", "3"}, {"D", "Routine", "1", "4"}, {"E", "Routine", "1", "5"},
        {"F", "Routine", "1", "5"}, {"G", "Routine", "1", "1"}});
    // Each family gets the same prior group for last season and for four seasons ago, while the
    // two seasons between stay empty. Those empty values must not count as shared, or B could not
    // join A.
    for (Record& participant : participants)
        participant.set("prp4", participant.get("prp1"));
    Answers answers{{true}, {}};
    form_groups(participants, "S1", "2005", {6, 16, 4}, counts_of(participants), answers.question());
    // F shares its prior group with E alone, and E is the fifth family, so the test against the
    // first four lets F in. G finds the group full at six families.
    EXPECT_EQ(groups_of(participants), (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "2"}));
}

TEST(GroupForming, YouthGroupsFollowTheAdultsClassByClass)
{
    std::vector<Family> families = {{"A1", "Routine", "2"}, {"A2", "Routine", "2"}, {"A3", "Routine", "2"},
        {"A4", "Routine", "2"}};
    for (int i = 1; i <= 5; ++i)
        families.push_back({"H" + std::to_string(i), "High School", "1"});
    families.push_back({"N1", "Nursery", "1"});
    families.push_back({"N2", "Nursery", "1"});
    RecordList participants = season_of(families);
    Answers answers{{true}, {}};
    const FormingResult result =
        form_groups(participants, "S1", "2005", {3, 16, 0}, counts_of(participants, "Adults & Youth"), answers.question());
    // Four adults at three to a group need 2 groups, five High School families 2 more and the
    // Nursery pair 1. Each class starts a new group, so the places left in groups 2 and 4 stay
    // empty.
    EXPECT_EQ(result.groups, 5);
    EXPECT_EQ(groups_of(participants),
        (std::vector<std::string>{"1", "1", "1", "2", "3", "3", "3", "4", "4", "5", "5"}));
}

TEST(GroupForming, AYouthFamilyLargerThanAGroupEndsTheRunWithoutAQuestion)
{
    RecordList participants = season_of({{"A", "Routine", "2"}, {"H", "High School", "9"}});
    const RecordList before = participants;
    Answers answers{{}, {}};
    // No answers are scripted because no question may come: 9 persons can never fit into a group
    // of 8, so asking for another pass would be pointless.
    const FormingResult result =
        form_groups(participants, "S1", "2005", {3, 8, 0}, counts_of(participants), answers.question());
    EXPECT_EQ(result.end, FormingEnd::Incomplete);
    // The adult group was complete when the run ended; it is counted here but not stored, as the
    // unchanged records show.
    EXPECT_EQ(result.groups, 1);
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_EQ(participants, before);
}

TEST(GroupForming, RecordsWithoutAGroupingCodeAreNeitherCountedNorPlaced)
{
    RecordList participants = season_of({{"A", "Routine", "2"}, {"X", "", "1"}, {"Y", "Elders", "1"}});
    Answers answers{{true}, {}};
    const FormingResult result =
        form_groups(participants, "S1", "2005", {3, 8, 0}, counts_of(participants), answers.question());
    // X has no code and Y one that belongs to no class. Neither keeps the run from ending as
    // formed, since everyone who was counted has a place.
    EXPECT_EQ(result.end, FormingEnd::Formed);
    EXPECT_EQ(groups_of(participants), (std::vector<std::string>{"1", "", ""}));
}

TEST(GroupForming, ANoAtTheEndLeavesTheRecordsUnchanged)
{
    RecordList participants = season_of(worked_example);
    const RecordList before = participants;
    Answers answers{{false}, {}};
    const FormingResult result =
        form_groups(participants, "S1", "2005", {3, 8, 1}, counts_of(participants), answers.question());
    // Declined means that all six had a place and the last question was answered no; a run that
    // stops before everyone is placed ends as Incomplete.
    EXPECT_EQ(result.end, FormingEnd::Declined);
    EXPECT_EQ(participants, before);
}

}
