#pragma once

#include "app/record.h"

#include <array>
#include <string>

// The sponsor's four prior seasons as season numbers, prior season 1 first; 0 where a slot
// holds no season.
using PriorSeasons = std::array<long long, 4>;

// Goes through the sponsor's participant records of every other season (earlier or later)
// in the text order of their season IDs; each season number above the one in slot 1 moves
// the slots down by one and takes slot 1.
PriorSeasons find_prior_seasons(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id);

// Gives every participant of the sponsor's season its family's groups of the prior seasons
// in prp1 to prp4 and empties its own group. A prior season's records are found by the
// decimal text of its number; where a family has several, the last by owner and then in
// list order counts. Records of other seasons stay as they are.
void post_prior_groups(RecordList& participants, const std::string& sponsor_id, const std::string& season_id,
    const PriorSeasons& prior_seasons);
