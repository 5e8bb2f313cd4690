/*
 * Checks how family and kids records become a season's participant records, and how such records
 * are purged and counted by hand. The helpers build short records, by default for administrator
 * newuser; make_season_participants or one of the other functions then works on them, and column
 * pulls one key out of a result so that a whole list, order included, is compared at once. The
 * tests share no state, and each builds its own records.
 */
#include "season/participant_records.h"
#include "season/season_participants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The adults argument fills name slots instead of storing a number: 1 leaves just mfnm1 filled, 2
// adds mfnm2 and 3 adds mfnm3, with empty text in an unused slot. The family counts expected below
// start from these filled slots, so a default family counts 2 before its kids.
Record family(const std::string& sponsor, const std::string& sort_name, const std::string& grouping_code,
    const std::string& kids_flag, int adults = 2, const std::string& status = "Active",
    const std::string& admin = "newuser")
{
    return Record{{"mfad", admin}, {"mfsp", sponsor}, {"mfsn", sort_name}, {"mfnm1", "First"},
        {"mfnm2", adults >= 2 ? "Second" : ""}, {"mfnm3", adults >= 3 ? "Third" : ""}, {"mfas", status},
        {"mfgc", grouping_code}, {"mfkd", kids_flag}};
}

Record kids(const std::string& sponsor, const std::string& sort_name, std::vector<std::string> names)
{
    Record record{{"kdad", "newuser"}, {"kdsp", sponsor}, {"kdsn", sort_name}};
    // Pads the list with empty strings so that the loop can read eight entries whatever the caller
    // gave; one name becomes that name and seven empty slots. A longer list would be cut to eight.
    names.resize(8);
    for (int i = 0; i < 8; ++i)
        record.set("kdnm" + std::to_string(i + 1), names[i]);
    return record;
}

SeasonOfParticipants season_of(int composition)
{
    // The fixed date comes back in prdt of the made record, so the expected values do not depend
    // on the day the tests run.
    return {.admin_id = "newuser", .sponsor_id = "FBC", .season_id = "5", .composition = composition,
        .today = "2026-03-15"};
}

std::vector<std::string> column(const RecordList& records, const std::string& key)
{
    std::vector<std::string> values;
    for (const Record& record : records)
        values.emplace_back(record.get(key));
    return values;
}

using Names = std::vector<std::string>;

}

TEST(GroupComposition, CodesAndWhatTheyTakePart)
{
    EXPECT_EQ(composition_code("Adults Only"), 1);
    EXPECT_EQ(composition_code("Adults & Kids"), 2);
    EXPECT_EQ(composition_code("Adults & Youth"), 3);
    EXPECT_EQ(composition_code("Adults, Kids & Youth"), 4);
    EXPECT_EQ(composition_code("adults only"), 0);
    EXPECT_EQ(composition_code(""), 0);
    const bool kids[] = {false, false, true, false, true};
    const bool youth[] = {false, false, false, true, true};
    // Code 0, the answer for an unknown text, takes neither group. The code is streamed into the
    // message because a failure inside the loop would not otherwise tell which one failed.
    for (int code = 0; code <= 4; ++code) {
        EXPECT_EQ(composition_counts_kids(code), kids[code]) << code;
        EXPECT_EQ(composition_takes_youth(code), youth[code]) << code;
    }
}

TEST(SeasonParticipants, CompositionDecidesYouthAndKids)
{
    // A couple with the Kids flag and three kids, a youth family with the flag and two kids.
    const RecordList members = {family("FBC", "Adams", "Routine", "Yes"), family("FBC", "Young", "High School", "Yes")};
    const RecordList kid_records = {kids("FBC", "Adams", {"Al", "Bo", "Cy"}), kids("FBC", "Young", {"Di", "Ed"})};
    struct Case {
        int composition;
        Names sort_names;
        Names family_counts;
        // Numbers of families, not of people: Adams adds 1 here although its family count is 2 or
        // 5.
        int adults;
        int youth;
    };
    // Where kids count, Adams comes to 2 + 3 = 5 and Young to 2 + 2 = 4; otherwise both stay at
    // their 2 adults. Under 1 and 2 Young is left out altogether, so its kids cannot show up
    // either.
    const Case cases[] = {
        {1, {"Adams"}, {"2"}, 1, 0},
        {2, {"Adams"}, {"5"}, 1, 0},
        {3, {"Adams", "Young"}, {"2", "2"}, 1, 1},
        {4, {"Adams", "Young"}, {"5", "4"}, 1, 1},
    };
    for (const Case& c : cases) {
        const SeasonParticipants made = make_season_participants(members, kid_records, season_of(c.composition));
        EXPECT_EQ(column(made.records, "prsn"), c.sort_names) << c.composition;
        EXPECT_EQ(column(made.records, "prfn"), c.family_counts) << c.composition;
        EXPECT_EQ(made.adults, c.adults) << c.composition;
        EXPECT_EQ(made.youth, c.youth) << c.composition;
        EXPECT_EQ(made.inactive, 0) << c.composition;
    }
}

TEST(SeasonParticipants, KidsCountOnlyWithTheFlagAndFromTheFirstRecord)
{
    const RecordList members = {family("FBC", "Adams", "Routine", "Yes"), family("FBC", "Baker", "Routine", "No"),
        family("FBC", "Cole", "Leadership", "Yes", 1), family("FBC", "Dunn", "Routine", "Yes", 3)};
    // Adams has two kids records: the first in file order counts. Baker's flag is "No".
    // Cole's only kids record is another sponsor's. Dunn has none.
    const RecordList kid_records = {kids("FBC", "Adams", {"Al"}), kids("FBC", "Baker", {"Bo", "Bea"}),
        kids("FBC", "Adams", {"Al", "Ann", "Abe"}), kids("GRC", "Cole", {"Cy", "Cat"})};
    const SeasonParticipants made = make_season_participants(members, kid_records, season_of(2));
    // Adams is 2 + 1 = 3, as the later record with three names adds nothing. Baker stays at 2,
    // Cole at 1 and Dunn at its 3 adults.
    EXPECT_EQ(column(made.records, "prfn"), (Names{"3", "2", "1", "3"}));
    EXPECT_EQ(made.adults, 4);
}

TEST(SeasonParticipants, OnlyTheAdministratorsActiveFamiliesOfTheSponsor)
{
    const RecordList members = {family("FBC", "Adams", "Routine", "No"),
        family("FBC", "Baker", "Routine", "No", 2, "Inactive"), family("GRC", "Cole", "Routine", "No"),
        family("GRC", "Dunn", "Routine", "No", 2, "Inactive"), family("FBC", "Eton", "Routine", "No", 2, "Active", "other"),
        family("FBC", "Ford", "Nursery", "No", 2, "Inactive"), family("FBC", "Gray", "Children", "No")};
    const SeasonParticipants made = make_season_participants(members, {}, season_of(1));
    EXPECT_EQ(column(made.records, "prsn"), (Names{"Adams"}));
    // The inactive youth family counts as inactive; the active one in an adults-only season
    // is counted nowhere.
    EXPECT_EQ(made.inactive, 2);
    EXPECT_EQ(made.adults, 1);
    EXPECT_EQ(made.youth, 0);
}

TEST(SeasonParticipants, RecordHoldsItsKeysInTheStoredOrder)
{
    const SeasonParticipants made =
        make_season_participants({family("FBC", "Adams", "Leadership", "No", 3)}, {}, season_of(1));
    ASSERT_EQ(made.records.size(), 1u);
    // The family count is stored as text, like the season. The keys prrn, prgp and prp1 to prp4
    // are present from the start with empty text, so leaving them out of a new record would fail
    // here.
    const Record expected{{"prad", "newuser"}, {"prsp", "FBC"}, {"prse", "5"}, {"prsn", "Adams"}, {"prgc", "Leadership"},
        {"prrn", ""}, {"prgp", ""}, {"prfn", "3"}, {"prp1", ""}, {"prp2", ""}, {"prp3", ""}, {"prp4", ""},
        {"prdt", "2026-03-15"}};
    EXPECT_EQ(made.records[0], expected);
}

TEST(SeasonParticipants, PurgeRemovesOnlyTheSeasonAndSortsTheRest)
{
    const auto participant = [](const std::string& admin, const std::string& sponsor, const std::string& season,
                                 const std::string& sort_name) {
        return Record{{"prad", admin}, {"prsp", sponsor}, {"prse", season}, {"prsn", sort_name}};
    };
    RecordList participants = {participant("newuser", "FBC", "6", "Zed"), participant("newuser", "FBC", "5", "Adams"),
        participant("newuser", "FBC", "10", "Baker"), participant("other", "FBC", "5", "Cole"),
        participant("newuser", "GRC", "5", "Dunn"), participant("newuser", "FBC", "5", "Eton")};
    // Adams and Eton match administrator, sponsor and season together; Cole and Dunn share season
    // 5 but differ in one of the other two. The list is changed in place and the number of removed
    // records is returned.
    EXPECT_EQ(purge_season_participants(participants, "newuser", "FBC", "5"), 2u);
    // Administrator comes before sponsor in the sort, so Dunn of newuser precedes Cole of other.
    // Baker of season 10 stands ahead of Zed of season 6, which ordering seasons by number would
    // reverse.
    EXPECT_EQ(column(participants, "prsn"), (Names{"Baker", "Zed", "Dunn", "Cole"}));
}

TEST(HandAddedFamilyCount, CountsEveryKidsRecordOfTheFamilyWhateverItsFlag)
{
    const Record couple = family("FBC", "Adams", "Routine", "No");
    EXPECT_EQ(hand_added_family_count(couple, {}, "FBC"), 2);
    // The empty name between Al and Cy is not counted: 2 + 2 = 4.
    EXPECT_EQ(hand_added_family_count(couple, {kids("FBC", "Adams", {"Al", "", "Cy"})}, "FBC"), 4);
    // Both Adams records of FBC add up, 2 + 1 + 2 = 5, where make_season_participants would stop
    // at the first. Adamson shows that the sort name must match as a whole.
    EXPECT_EQ(hand_added_family_count(couple, {kids("FBC", "Adams", {"Al"}), kids("FBC", "Adams", {"Bo", "Bea"}),
                                                  kids("GRC", "Adams", {"Cy"}), kids("FBC", "Adamson", {"Di"})},
                  "FBC"),
        5);
    EXPECT_EQ(hand_added_family_count(family("FBC", "Solo", "Routine", "Yes", 1), {}, "FBC"), 1);
    EXPECT_EQ(hand_added_family_count(family("FBC", "Trio", "Routine", "Yes", 3), {}, "FBC"), 3);
}
