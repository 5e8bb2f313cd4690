/*
 * Turns a record's grouping-code text into a class and tallies a season's records by that class.
 * The tally goes through the same mapping, so a code added to the mapping is counted without
 * further change.
 */
#include "season/grouping_class.h"

#include <numeric>

GroupingClass grouping_class(std::string_view grouping_code)
{
    if (grouping_code == "Routine" || grouping_code == "Leadership")
        return ADULTS_CLASS;
    if (grouping_code == "High School")
        return HIGH_SCHOOL_CLASS;
    if (grouping_code == "Middle School")
        return MIDDLE_SCHOOL_CLASS;
    if (grouping_code == "Gap Youth")
        return GAP_YOUTH_CLASS;
    if (grouping_code == "Children")
        return CHILDREN_CLASS;
    if (grouping_code == "Nursery")
        return NURSERY_CLASS;
    return NO_CLASS;
}

long long HeadCounts::youth_count() const { return std::accumulate(youth.begin(), youth.end(), 0LL); }

HeadCounts count_heads(const RecordList& participants, const std::string& sponsor_id, const std::string& season_id,
    const std::string& composition)
{
    HeadCounts counts;
    const bool adults_only = composition == "Adults Only" || composition == "Adults & Kids";
    const bool with_youth = composition == "Adults & Youth" || composition == "Adults, Kids & Youth";
    // An unlisted composition, the empty text included, ends here with every count at zero and no
    // record read.
    if (!adults_only && !with_youth)
        return counts;
    for (const Record& participant : participants) {
        if (participant.get("prsp") != sponsor_id || participant.get("prse") != season_id)
            continue;
        // The youth slot is the class less HIGH_SCHOOL_CLASS, so Children, 5, goes to youth[3].
        // The youth classes must therefore stay consecutive and in the array's order.
        const GroupingClass group_class = grouping_class(participant.get("prgc"));
        if (group_class == ADULTS_CLASS)
            ++counts.adults;
        else if (group_class != NO_CLASS && with_youth)
            ++counts.youth[group_class - HIGH_SCHOOL_CLASS];
    }
    return counts;
}
