/*
 * Builds a list of made-up participant records from one seeded generator. Four seasons of group
 * numbers are drawn first, then the random fields of each family, and the list is sorted last.
 * Since all draws share the generator, adding or moving one shifts the draws after it.
 */
#include "bench/support/generated_season.h"

#include "app/record_order.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>

RecordList generated_season(const SeasonShape& shape)
{
    std::mt19937_64 random(shape.seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char* const youth_codes[] = {"High School", "Middle School", "Gap Youth", "Children", "Nursery"};
    const int count = shape.participant_count;

    std::vector<std::array<std::string, 4>> prior(count);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int season = 0; season < 4; ++season) {
        std::shuffle(order.begin(), order.end(), random);
        // Eight places of the shuffled order share a group: places 0 to 7 give "1", place 8 gives
        // "2".
        for (int place = 0; place < count; ++place)
            prior[order[place]][season] = std::to_string(place / 8 + 1);
    }
    RecordList participants;
    participants.reserve(count);
    // family_sizes needs an entry, or pick would get the range 0 to -1.
    const int last_size = static_cast<int>(shape.family_sizes.size()) - 1;
    for (int i = 0; i < count; ++i) {
        const int roll = pick(1, 100);
        // With leadership_percent 10, rolls 1 to 10 are Leadership, 11 to 93 Routine and 94 to 100
        // youth, where 94 % 5 = 4 picks Nursery.
        const std::string code = roll <= shape.leadership_percent ? "Leadership"
            : roll <= 93                                        ? "Routine"
                                                                : youth_codes[roll % 5];
        char sort_name[24];
        std::snprintf(sort_name, sizeof sort_name, "Family%05d", i);
        participants.push_back({{"prad", "adm01"}, {"prsp", "SP01"}, {"prse", "2005"}, {"prsn", sort_name},
            {"prgc", code}, {"prrn", std::to_string(pick(100000, 999999))}, {"prgp", ""},
            {"prfn", std::to_string(shape.family_sizes[pick(0, last_size)])}, {"prp1", prior[i][0]},
            {"prp2", prior[i][1]}, {"prp3", prior[i][2]}, {"prp4", prior[i][3]}, {"prdt", "2026-03-15"}});
    }
    sort_participants(participants);
    return participants;
}
