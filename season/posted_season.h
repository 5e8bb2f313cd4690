#pragma once

#include "app/record.h"
#include "season/group_forming.h"
#include "season/grouping_class.h"
#include "season/prior_groups.h"

#include <string>

// What the first half of the assignment hands to the forming: the participants as saved by
// the posting and loaded again, the keys, the checked limits and the head-counts.
struct PostedSeason {
    std::string sponsor;
    std::string season;
    RecordList participants;
    PriorSeasons prior_seasons{};
    GroupLimits limits;
    HeadCounts head_counts;
};
