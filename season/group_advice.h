#pragma once

#include "app/record.h"
#include "season/best_groups.h"
#include "season/group_forming.h"
#include "season/prior_groups.h"

#include <optional>
#include <string>

// What to type after a run that could not place everyone.
struct LimitsAdvice {
    std::optional<GroupLimits> limits;   // the nearest limits that place everyone, if any
    std::string text;                    // one sentence for the screen
};

// Runs the same forming on the same participants, in memory only and asking nothing, for
// the allowed limits (Max Families 3 to 12, Max Group Size 6 to 16, Look Back Seasons 0 to
// 4) and picks the nearest that places every counted participant. Nearest: the highest Look
// Back Seasons up to the one typed; then the smallest sum of the changes to Max Families and
// Max Group Size; then the smaller change to Max Group Size; then the larger Max Families,
// then the larger Max Group Size.
LimitsAdvice advise_limits(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& typed, const HeadCounts& head_counts);

// One sentence on what Find Best Groups does with the same limits: the pairs meeting again
// from each looked-back prior season that exists, or that it cannot form all groups either.
std::string best_groups_advice(const BestGroups& best, const GroupLimits& limits, const PriorSeasons& prior_seasons);
