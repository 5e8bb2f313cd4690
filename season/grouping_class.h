#pragma once

#include "app/record.h"

#include <array>
#include <string>
#include <string_view>

// The grouping classes in the order their groups are formed: the adults, then the five
// youth classes.
enum GroupingClass : int {
    NO_CLASS = 0,
    ADULTS_CLASS = 1,
    HIGH_SCHOOL_CLASS = 2,
    MIDDLE_SCHOOL_CLASS = 3,
    GAP_YOUTH_CLASS = 4,
    CHILDREN_CLASS = 5,
    NURSERY_CLASS = 6,
};
constexpr int YOUTH_CLASS_COUNT = 5;

// The class of a grouping code: "Routine" and "Leadership" are adults, each youth code its
// own class; any other text is no class.
GroupingClass grouping_class(std::string_view grouping_code);

// The season's participants by grouping class, as the season's composition counts them.
struct HeadCounts {
    long long adults = 0;
    // High School, Middle School, Gap Youth, Children, Nursery.
    std::array<long long, YOUTH_CLASS_COUNT> youth{};

    long long youth_count() const;
    long long participant_count() const { return adults + youth_count(); }
};

// Counts the records of the sponsor's season: adults only for "Adults Only" and "Adults &
// Kids", adults and youth for "Adults & Youth" and "Adults, Kids & Youth", nothing for any
// other composition. Records without one of the seven grouping codes count nowhere.
HeadCounts count_heads(const RecordList& participants, const std::string& sponsor_id, const std::string& season_id,
    const std::string& composition);
