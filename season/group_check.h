#pragma once

#include "app/record.h"
#include "season/prior_groups.h"

#include <array>
#include <string>

// How well a season's saved groups keep families apart, and how large the groups are.
struct GroupCheck {
    // Per prior season 1 to 4: pairs of families in one group that shared a group then.
    std::array<long long, 4> meeting_again{};
    long long groups = 0;
    long long fewest_families = 0, most_families = 0;
    long long fewest_persons = 0, most_persons = 0;
};

// Looks at every pair of families in each group of the sponsor's season, whatever the
// look-back was: the forming tests later families only against a group's first four.
GroupCheck check_groups(const RecordList& participants, const std::string& sponsor_id, const std::string& season_id);

// "0 from last season, 2 from two seasons ago": the pairs of the first `seasons` prior
// seasons, naming only those that exist; empty when none is named.
std::string meeting_again_text(const std::array<long long, 4>& meeting_again, const PriorSeasons& prior_seasons,
    int seasons);

// "Families meeting again: 0 from last season, 2 from two seasons ago. Groups of 6 to 8
// families, 12 to 16 persons." Only the prior seasons that exist are named.
std::string group_check_text(const GroupCheck& check, const PriorSeasons& prior_seasons);
