/*
 * Measures the saved groups of a season and puts the result into words. The season's participants
 * are gathered by group, each pair within a group is compared for every prior season, and the
 * smallest and largest group are tracked along the way. The text functions then name only the
 * prior seasons that exist.
 */
#include "season/group_check.h"

#include "app/conversions.h"

#include <algorithm>
#include <map>
#include <vector>

GroupCheck check_groups(const RecordList& participants, const std::string& sponsor_id, const std::string& season_id)
{
    // Keyed by the group as text, so 10 comes before 2; sums, minima and maxima do not depend on
    // that order. The pointers refer into participants, which must outlive the map.
    std::map<std::string, std::vector<const Record*>> groups;
    for (const Record& participant : participants)
        if (participant.get("prsp") == sponsor_id && participant.get("prse") == season_id
            && !participant.get("prgp").empty())
            groups[std::string(participant.get("prgp"))].push_back(&participant);

    static const char* const prior_keys[4] = {"prp1", "prp2", "prp3", "prp4"};
    GroupCheck check;
    for (const auto& [number, families] : groups) {
        const long long family_count = static_cast<long long>(families.size());
        long long persons = 0;
        for (const Record* family : families)
            persons += safe_int(family->get("prfn"));
        // Starting b after a counts each pair once: a group of 4 families gives 6 pairs.
        for (std::size_t a = 0; a < families.size(); ++a)
            for (std::size_t b = a + 1; b < families.size(); ++b)
                for (int k = 0; k < 4; ++k) {
                    const std::string_view group = families[a]->get(prior_keys[k]);
                    // Two empty prior groups are no match. A pair that shared a group in two prior
                    // seasons counts once in each.
                    if (!group.empty() && group == families[b]->get(prior_keys[k]))
                        ++check.meeting_again[k];
                }
        // The first group sets both ends of the ranges, since a minimum starting from the default
        // 0 would stay 0. The group count may be raised only after these lines.
        const bool first = check.groups == 0;
        check.fewest_families = first ? family_count : std::min(check.fewest_families, family_count);
        check.most_families = first ? family_count : std::max(check.most_families, family_count);
        check.fewest_persons = first ? persons : std::min(check.fewest_persons, persons);
        check.most_persons = first ? persons : std::max(check.most_persons, persons);
        ++check.groups;
    }
    return check;
}

namespace {

std::string range(long long low, long long high)
{
    return low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
}

}

std::string meeting_again_text(const std::array<long long, 4>& meeting_again, const PriorSeasons& prior_seasons,
    int seasons)
{
    static const char* const ago[4] = {"last season", "two seasons ago", "three seasons ago", "four seasons ago"};
    std::string meeting;
    for (int k = 0; k < 4 && k < seasons; ++k) {
        // A 0 marks a prior season that does not exist; it is skipped so that it is not reported
        // as 0 pairs.
        if (prior_seasons[k] == 0)
            continue;
        meeting += (meeting.empty() ? "" : ", ") + std::to_string(meeting_again[k]) + " from " + ago[k];
    }
    return meeting;
}

std::string group_check_text(const GroupCheck& check, const PriorSeasons& prior_seasons)
{
    const std::string meeting = meeting_again_text(check.meeting_again, prior_seasons, 4);
    std::string text = meeting.empty() ? "No earlier seasons to compare with." : "Families meeting again: " + meeting + ".";
    if (check.groups > 0)
        text += " Groups of " + range(check.fewest_families, check.most_families) + " families, "
            + range(check.fewest_persons, check.most_persons) + " persons.";
    return text;
}
