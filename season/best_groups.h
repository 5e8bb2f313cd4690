#pragma once

#include "app/record.h"
#include "season/group_forming.h"
#include "season/grouping_class.h"

#include <array>
#include <compare>
#include <string>
#include <vector>

// How good a season's grouping is, compared field by field: fewer groups first, then fewer
// pairs meeting again from prior season 1, then 2 and so on, then groups more even in persons.
struct GroupingScore {
    long long groups = 0;
    // Pairs of families in one group that shared a group in prior season k (prp1 to prp4 as
    // text, empty never matching); 0 for the seasons beyond Look Back Seasons.
    std::array<long long, 4> meeting_again{};
    // The sum over the groups of their persons squared: the groups' total is fixed, so the
    // smaller this is, the more even the groups.
    long long persons_squared = 0;

    auto operator<=>(const GroupingScore&) const = default;
};

struct BestGroups {
    bool formed = false;              // false: no grouping within the limits exists
    std::string why_not;              // then one sentence saying why
    long long groups = 0;             // groups numbered
    long long placed = 0;             // participants placed
    std::vector<long long> group_of;  // each record's group number, 0 where not placed
    GroupingScore score;
};

// Forms the groups of the sponsor's season for Find Best Groups, in memory: the participants
// the head-counts count, class by class (adults, then the five youth classes in order), never
// mixing classes; at most Max Families families, Max Group Size persons (prfn; empty, not a
// number or below 0 counts 0) and one Leadership family per group. Best means the smallest
// GroupingScore: each class in the fewest groups that can hold it, then the fewest pairs
// meeting again season by season up to Look Back Seasons, then the most even groups. Adults
// groups are numbered from 1, then each youth class's groups in class order, each class's
// groups in the taking order of their first family.
//
// The fewest groups come from a depth-first search of the packings from a lower bound up (a
// count whose search runs out of steps undecided is passed over); the rest from an annealing
// of moves, swaps and three-way turns of families between the groups and then, for classes of
// up to a thousand families, a tabu search that also trades one family for two. Both run for
// a number of steps that grows with the participants and end early once no grouping can be
// better. Their random choices are seeded from the random numbers prrn, so the same records
// and limits always give the same groups. The records are not changed. About 0.1 s for 300
// families, 5 s for 10,000 participants.
BestGroups find_best_groups_of(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts);

// The score of the groups given for each record (0 where none), as find_best_groups_of
// measures its own: the counted participants of the season by class and group number.
GroupingScore grouping_score(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts,
    const std::vector<long long>& group_of);
