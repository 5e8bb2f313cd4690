#pragma once

#include "app/record.h"
#include "season/group_forming.h"
#include "season/grouping_class.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One grouping class of a season as plain numbers, for Find Best Groups.
struct ClassFamily {
    long long size = 0;
    bool leadership = false;
    std::array<int, 4> prior{};   // prior groups of seasons 1 to 4 as numbers; 0 for none
};

struct ClassProblem {
    std::vector<ClassFamily> families;   // in taking order
    long long max_families = 0;
    long long max_group_size = 0;
    int look_back = 0;                   // prior seasons whose pairs count, 0 to 4
    std::uint64_t seed = 0;
};

// The counted participants of one class of the season: their records in taking order (by
// owner and random number as text, equal ones in list order) and the problem they make,
// seeded from their random numbers. Classes without participants are left out.
struct SeasonClass {
    GroupingClass group_class = NO_CLASS;
    std::vector<std::size_t> records;
    ClassProblem problem;
};
std::vector<SeasonClass> season_classes(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts);

// A grouping of a class: the group of each family, 0 to groups - 1.
struct ClassGrouping {
    int groups = 0;
    std::vector<int> group_of;
};

// Pairs meeting again in prior seasons 1 to 4 (0 beyond Look Back Seasons), then the sum of
// the groups' persons squared; compared element by element.
using ClassCost = std::array<long long, 5>;

// The fewest groups that can hold the class within the limits, with a grouping that does:
// the count is raised from a lower bound until a depth-first search of the packings finds
// one. A count whose search ends its budget of steps undecided counts as impossible. None
// (no groups) when a family is larger than Max Group Size.
ClassGrouping fewest_groups(const ClassProblem& problem);

// The grouping's cost, counted pair by pair.
ClassCost class_cost(const ClassProblem& problem, const ClassGrouping& grouping);

// The least cost any grouping of this many groups can have: no pairs, persons spread evenly.
ClassCost cost_floor(const ClassProblem& problem, int groups);

// Moves families between the groups, keeping the limits and the number of groups, towards
// the least cost: an annealing, then for up to a thousand families the tabu search below;
// their random choices come from the problem's seed.
ClassGrouping improve_grouping(const ClassProblem& problem, ClassGrouping start);

// Tabu search from the grouping: at every step the best move or swap of a family meeting
// someone again (or of a few others), until about the given number of moves and swaps have
// been priced or no grouping can be better.
ClassGrouping tabu_search(const ClassProblem& problem, const ClassGrouping& start, long long pricings);
