/*
 * Finds limits that place everyone by trying them out. One FormingSeason is built from the
 * participants and run again for each setting, with the look-back falling in the outer loop and
 * the sizes ordered by nearness in the inner one, so the first setting that completes is the
 * answer. If none does, one more run with the loosest limits supplies the reason. The runs leave
 * the participant records unchanged, and the questions they ask are answered with no.
 */
#include "season/group_advice.h"

#include "app/conversions.h"
#include "season/group_check.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

constexpr long long FEWEST_FAMILIES = 3, MOST_FAMILIES = 12;
// The upper end is also written out as 16 in a sentence of why_none_completes, so the two must
// change together.
constexpr long long SMALLEST_GROUP = 6, LARGEST_GROUP = 16;
constexpr long long MOST_LOOK_BACK = 4;

// Declined is the success here. The end question comes only once the placed families reach the
// participant count, and the no turns that into Declined. A no to a progress question breaks off
// the run earlier, which gives Incomplete.
bool places_everyone(const FormingSeason& season, const GroupLimits& limits, const HeadCounts& head_counts)
{
    const FormingQuestion decline = [](const std::string&, const std::string&) { return false; };
    return season.form(limits, head_counts, decline).end == FormingEnd::Declined;
}

// Max Families and Max Group Size pairs, nearest to the typed ones first.
std::vector<std::pair<long long, long long>> sizes_by_nearness(const GroupLimits& typed)
{
    std::vector<std::pair<long long, long long>> sizes;
    for (long long families = FEWEST_FAMILIES; families <= MOST_FAMILIES; ++families)
        for (long long persons = SMALLEST_GROUP; persons <= LARGEST_GROUP; ++persons)
            sizes.emplace_back(families, persons);
    // Tuples compare from left to right, and the negated sizes put the larger one first. With 8
    // families and 12 persons typed, 9 and 12 ranks (1, 0, -9, -12), ahead of 7 and 12 with (1, 0,
    // -7, -12) and of 8 and 13 with (1, 1, -8, -13).
    const auto rank = [&](const std::pair<long long, long long>& size) {
        const long long family_change = std::llabs(size.first - typed.max_families);
        const long long size_change = std::llabs(size.second - typed.max_group_size);
        return std::make_tuple(family_change + size_change, size_change, -size.first, -size.second);
    };
    std::stable_sort(sizes.begin(), sizes.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return sizes;
}

bool is_counted(const Record& participant, const std::string& sponsor_id, const std::string& season_id,
    const HeadCounts& head_counts)
{
    if (participant.get("prsp") != sponsor_id || participant.get("prse") != season_id)
        return false;
    const GroupingClass group_class = grouping_class(participant.get("prgc"));
    if (group_class == ADULTS_CLASS)
        return true;
    // The test for NO_CLASS must stand first, as only a youth class may index the head counts. A
    // youth class with a head count of 0 is not counted.
    return group_class != NO_CLASS && head_counts.youth[group_class - HIGH_SCHOOL_CLASS] > 0;
}

// Why even the loosest limits leave someone out, in one sentence.
std::string why_none_completes(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const FormingSeason& season, const HeadCounts& head_counts)
{
    // Of equally large families the first in the list is named.
    const Record* largest = nullptr;
    for (const Record& participant : participants)
        if (is_counted(participant, sponsor_id, season_id, head_counts)
            && (!largest || safe_int(participant.get("prfn")) > safe_int(largest->get("prfn"))))
            largest = &participant;
    if (largest && safe_int(largest->get("prfn")) > LARGEST_GROUP)
        return "No limits form all groups: the family " + std::string(largest->get("prsn")) + " has "
            + std::string(largest->get("prfn"))
            + " members, more than the largest allowed group of 16.";

    // A look-back of 0 rules out conflicts over prior groups, so whoever is left out here is left
    // out for size, places or the one Leadership family per group.
    const FormingResult loosest = season.form({MOST_FAMILIES, LARGEST_GROUP, 0}, head_counts,
        [](const std::string&, const std::string&) { return false; });
    // Holds until a counted family of another kind is found without a group; 0 in group_of means
    // not placed.
    bool only_leadership_left = true;
    for (std::size_t i = 0; i < participants.size(); ++i)
        if (loosest.group_of[i] == 0 && is_counted(participants[i], sponsor_id, season_id, head_counts)
            && participants[i].get("prgc") != "Leadership")
            only_leadership_left = false;
    if (only_leadership_left)
        return "No limits form all groups: there are more Leadership families than groups for them to join, "
               "and no group takes two.";
    return "No limits form all groups: with every allowed setting a group is left that no remaining family fits.";
}

std::string advice_text(const GroupLimits& limits)
{
    return "These limits form all groups: Max Families " + std::to_string(limits.max_families) + ", Max Group Size "
        + std::to_string(limits.max_group_size) + ", Look Back Seasons " + std::to_string(limits.look_back) + ".";
}

}

LimitsAdvice advise_limits(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& typed, const HeadCounts& head_counts)
{
    const FormingSeason season(participants, sponsor_id, season_id);
    const auto sizes = sizes_by_nearness(typed);
    // A typed look-back of 9 starts at 4 and a negative one at 0. Each look-back costs up to 110
    // runs, 10 family limits times 11 group sizes.
    for (long long look_back = std::clamp(typed.look_back, 0LL, MOST_LOOK_BACK); look_back >= 0; --look_back) {
        for (const auto& [families, persons] : sizes) {
            const GroupLimits limits{families, persons, look_back};
            if (places_everyone(season, limits, head_counts))
                return {limits, advice_text(limits)};
        }
    }
    return {std::nullopt, why_none_completes(participants, sponsor_id, season_id, season, head_counts)};
}

std::string best_groups_advice(const BestGroups& best, const GroupLimits& limits, const PriorSeasons& prior_seasons)
{
    if (!best.formed)
        return "Find Best Groups cannot form all groups with these limits either.";
    const std::string meeting =
        meeting_again_text(best.score.meeting_again, prior_seasons, static_cast<int>(limits.look_back));
    // Empty when the look-back is 0 or none of the looked-back seasons exists, so there are no
    // pairs to report.
    if (meeting.empty())
        return "Find Best Groups forms all groups with these limits.";
    return "Find Best Groups forms all groups with these limits, families meeting again: " + meeting + ".";
}
