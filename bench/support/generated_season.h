#pragma once

#include "app/record.h"

#include <cstdint>
#include <vector>

// A generated season "2005" of the sponsor "SP01" (administrator "adm01"): random numbers,
// family sizes drawn from a list, some Leadership families, about one in fourteen a youth
// record, and four seasons of history in which the families were put into groups of eight
// at random. Sorted as the participant file is.
struct SeasonShape {
    int participant_count;
    std::uint64_t seed;
    std::vector<int> family_sizes;   // drawn from with equal chances
    int leadership_percent;
};

RecordList generated_season(const SeasonShape& shape);
