/*
 * Tests three steps on a season's participants: finding up to four other seasons of the sponsor,
 * copying each family's groups of those seasons into prp1 to prp4 while emptying the season's own
 * prgp, and counting heads by class. The records are built in memory by one helper, and a family
 * is recognised across seasons by its sort name.
 */
#include "season/grouping_class.h"
#include "season/prior_groups.h"

#include <gtest/gtest.h>

namespace {

Record participant(const std::string& season, const std::string& sort_name, const std::string& group,
    const std::string& code = "Routine", const std::string& sponsor = "S1", const std::string& owner = "adm")
{
    return {{"prad", owner}, {"prsp", sponsor}, {"prse", season}, {"prsn", sort_name}, {"prgc", code}, {"prrn", ""},
        {"prgp", group}, {"prfn", "2"}, {"prp1", ""}, {"prp2", ""}, {"prp3", ""}, {"prp4", ""}, {"prdt", ""}};
}

std::vector<std::string> priors_of(const Record& record)
{
    return {std::string(record.get("prp1")), std::string(record.get("prp2")), std::string(record.get("prp3")),
        std::string(record.get("prp4"))};
}

TEST(PriorSeasons, FoundInTextOrderOfTheOtherSeasonIds)
{
    struct Case {
        std::vector<std::string> other_seasons;
        std::string assigned;
        PriorSeasons expected;
    };
    // Results run from the greatest id down and are filled up with 0. In the fifth row "abc"
    // yields no season, and 2000 drops out because four greater ones take the places.
    const Case cases[] = {
        {{"2001", "2002", "2003", "2004"}, "2005", {2004, 2003, 2002, 2001}},
        {{"2003"}, "2005", {2003, 0, 0, 0}},
        // A later season counts too.
        {{"2002", "2003", "2005"}, "2004", {2005, 2003, 2002, 0}},
        // "1000" sorts before "998" and "999", so nothing after it is greater.
        {{"998", "999", "1000"}, "1001", {1000, 0, 0, 0}},
        {{"2001", "abc", "2002", "2003", "2004", "2000"}, "2005", {2004, 2003, 2002, 2001}},
        {{}, "2005", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        RecordList participants = {participant(c.assigned, "Smith", "")};
        for (const std::string& season : c.other_seasons)
            participants.push_back(participant(season, "Smith", "1"));
        // Another sponsor's season, which would show up in the results if the sponsor were
        // ignored.
        participants.push_back(participant("2009", "Jones", "1", "Routine", "S2"));
        EXPECT_EQ(find_prior_seasons(participants, "S1", c.assigned), c.expected) << c.assigned;
    }
}

TEST(PriorGroups, PostedPerFamilyFromThePriorSeasonsAndTheSeasonsGroupsEmptied)
{
    RecordList participants = {
        participant("2002", "Jones", "4"),
        participant("2002", "Smith", "2"),
        participant("2003", "Jones", "5"),
        participant("2004", "Jones", "6"),
        participant("2004", "Smith", "3"),
        participant("2005", "Jones", "9"),
        participant("2005", "Smith", "8"),
        participant("02001", "Smith", "1"),
    };
    const PriorSeasons prior = {2004, 2003, 2002, 2001};
    post_prior_groups(participants, "S1", "2005", prior);
    // The place follows the season: Jones had groups 6, 5 and 4 in 2004, 2003 and 2002, and the
    // fourth place stays empty for want of a 2001 record.
    EXPECT_EQ(priors_of(participants[5]), (std::vector<std::string>{"6", "5", "4", ""}));
    // Smith has no 2003 record, and its "02001" record is no record of season 2001.
    EXPECT_EQ(priors_of(participants[6]), (std::vector<std::string>{"3", "", "2", ""}));
    EXPECT_EQ(participants[5].get("prgp"), "");
    EXPECT_EQ(participants[6].get("prgp"), "");
    // Records of the other seasons keep their group and get no priors.
    EXPECT_EQ(participants[0].get("prgp"), "4");
    EXPECT_EQ(priors_of(participants[0]), (std::vector<std::string>{"", "", "", ""}));
}

TEST(PriorGroups, OfSeveralRecordsOfAFamilyTheLastByOwnerThenInListOrderCounts)
{
    // Owner adm comes before bdm, so the last bdm record, group 3, wins over group 4 further down
    // the list. The zdm record would come later still but belongs to sponsor S2.
    RecordList participants = {
        participant("2004", "Smith", "1", "Routine", "S1", "bdm"),
        participant("2004", "Smith", "2", "Routine", "S1", "adm"),
        participant("2004", "Smith", "3", "Routine", "S1", "bdm"),
        participant("2004", "Smith", "4", "Routine", "S1", "adm"),
        participant("2004", "Smith", "5", "Routine", "S2", "zdm"),
        participant("2005", "Smith", ""),
    };
    post_prior_groups(participants, "S1", "2005", {2004, 0, 0, 0});
    EXPECT_EQ(participants[5].get("prp1"), "3");
}

TEST(HeadCounts, CountedByGroupingClassAsTheCompositionSays)
{
    RecordList participants;
    // Two Routine and one Leadership give 3 adults; High School gives 1 and Nursery 2. The empty
    // code and "Elders" count nowhere.
    for (const char* code : {"Routine", "Leadership", "Routine", "High School", "Nursery", "Nursery", "", "Elders"})
        participants.push_back(participant("2005", "F", "", code));
    participants.push_back(participant("2004", "F", "", "Routine"));
    participants.push_back(participant("2005", "F", "", "Routine", "S2"));
    struct Case {
        std::string composition;
        long long adults;
        std::array<long long, YOUTH_CLASS_COUNT> youth;
    };
    // Youth are counted only when the composition names Youth, and the text must match exactly, so
    // "Adults only" with a small o counts nobody.
    const Case cases[] = {
        {"Adults Only", 3, {0, 0, 0, 0, 0}},
        {"Adults & Kids", 3, {0, 0, 0, 0, 0}},
        {"Adults & Youth", 3, {1, 0, 0, 0, 2}},
        {"Adults, Kids & Youth", 3, {1, 0, 0, 0, 2}},
        {"", 0, {0, 0, 0, 0, 0}},
        {"Adults only", 0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const HeadCounts counts = count_heads(participants, "S1", "2005", c.composition);
        EXPECT_EQ(counts.adults, c.adults) << c.composition;
        EXPECT_EQ(counts.youth, c.youth) << c.composition;
    }
}

}
