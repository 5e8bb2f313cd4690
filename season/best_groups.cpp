/*
 * Splits a season's counted participants into classes, states each class as a problem in plain
 * numbers, and solves the classes one after another. For each, fewest_groups finds a starting
 * grouping, improve_grouping betters it, and class_cost adds to the score; the group numbers then
 * run on from class to class. grouping_score builds the same problems for groups that are already
 * given, so both scores are measured alike. Results point back to the participants by list index,
 * so the list must not be reordered while they are in use.
 */
#include "season/best_groups.h"

#include "app/conversions.h"
#include "season/class_grouping.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

// Slot k holds prior season k + 1, the same order as in meeting_again.
constexpr const char* PRIOR_KEYS[4] = {"prp1", "prp2", "prp3", "prp4"};

bool counted(GroupingClass group_class, const HeadCounts& head_counts)
{
    // Adults have a count of their own and NO_CLASS has none, so both are settled before the
    // subtraction picks a youth slot.
    if (group_class == ADULTS_CLASS)
        return head_counts.adults > 0;
    return group_class != NO_CLASS && head_counts.youth[group_class - HIGH_SCHOOL_CLASS] > 0;
}

// The counted participants of each class in taking order: by owner and random number as
// text, equal ones in list order.
std::array<std::vector<std::size_t>, NURSERY_CLASS + 1> classes_of(const RecordList& participants,
    const std::string& sponsor_id, const std::string& season_id, const HeadCounts& head_counts)
{
    std::vector<std::size_t> season;
    for (std::size_t i = 0; i < participants.size(); ++i)
        if (participants[i].get("prsp") == sponsor_id && participants[i].get("prse") == season_id
            && counted(grouping_class(participants[i].get("prgc")), head_counts))
            season.push_back(i);
    // The comparison is by text, so random number "10" comes before "9". This order also feeds the
    // seed and the group numbering, so changing it can change the groups.
    std::stable_sort(season.begin(), season.end(), [&](std::size_t a, std::size_t b) {
        const int owner = participants[a].get("prad").compare(participants[b].get("prad"));
        return owner != 0 ? owner < 0 : participants[a].get("prrn") < participants[b].get("prrn");
    });
    std::array<std::vector<std::size_t>, NURSERY_CLASS + 1> classes;
    for (std::size_t i : season)
        classes[grouping_class(participants[i].get("prgc"))].push_back(i);
    return classes;
}

long long family_size(const Record& participant) { return std::max(0LL, safe_int(participant.get("prfn"))); }

// The class's families as numbers; prior group texts become numbers per season.
ClassProblem problem_of(const RecordList& participants, const std::vector<std::size_t>& members,
    const GroupLimits& limits, int group_class)
{
    ClassProblem problem;
    problem.max_families = limits.max_families;
    problem.max_group_size = limits.max_group_size;
    // Held to 0 to 4 here as well, because a record has just four prior group fields.
    problem.look_back = static_cast<int>(std::clamp(limits.look_back, 0LL, 4LL));
    // One map per prior season, since the same group text in two seasons means two different
    // groups. Within a season the texts "7", "3", "7" become 1, 2, 1; empty texts get no number.
    std::array<std::unordered_map<std::string, int>, 4> ids;
    // FNV-1a over the class and its random numbers in taking order.
    std::uint64_t seed = 14695981039346656037ULL;
    const auto mix = [&seed](unsigned char c) { seed = (seed ^ c) * 1099511628211ULL; };
    mix(static_cast<unsigned char>(group_class));
    for (std::size_t i : members) {
        const Record& participant = participants[i];
        ClassFamily family;
        family.size = family_size(participant);
        family.leadership = participant.get("prgc") == "Leadership";
        for (int k = 0; k < 4; ++k) {
            const std::string_view group = participant.get(PRIOR_KEYS[k]);
            if (!group.empty())
                family.prior[k] = ids[k].try_emplace(std::string(group), static_cast<int>(ids[k].size()) + 1).first->second;
        }
        problem.families.push_back(family);
        for (unsigned char c : participant.get("prrn"))
            mix(c);
        // The zero byte ends each number, so that "1", "23" and "12", "3" do not feed the same
        // bytes into the seed.
        mix(0);
    }
    problem.seed = seed;
    return problem;
}

void add_cost(GroupingScore& score, const ClassCost& cost)
{
    // The first four costs are the pairs meeting again, season by season; the fifth is the persons
    // squared.
    for (int k = 0; k < 4; ++k)
        score.meeting_again[k] += cost[k];
    score.persons_squared += cost[4];
}

std::string too_large(const RecordList& participants, const std::vector<std::size_t>& members,
    const GroupLimits& limits)
{
    // Needs at least one member, as the pointer is read after the loop; season_classes leaves
    // empty classes out. Among equally large families the first in taking order is named.
    const Record* largest = nullptr;
    for (std::size_t i : members)
        if (!largest || family_size(participants[i]) > family_size(*largest))
            largest = &participants[i];
    return "No grouping fits these limits: the family " + std::string(largest->get("prsn")) + " has "
        + std::to_string(family_size(*largest)) + " members, more than Max Group Size "
        + std::to_string(limits.max_group_size) + ".";
}

}

std::vector<SeasonClass> season_classes(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts)
{
    const auto classes = classes_of(participants, sponsor_id, season_id, head_counts);
    std::vector<SeasonClass> season;
    // Walks the classes by number, which sets the order in which they are solved and their groups
    // numbered.
    for (int c = ADULTS_CLASS; c <= NURSERY_CLASS; ++c)
        if (!classes[c].empty())
            season.push_back({static_cast<GroupingClass>(c), classes[c], problem_of(participants, classes[c], limits, c)});
    return season;
}

BestGroups find_best_groups_of(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts)
{
    BestGroups best;
    best.group_of.assign(participants.size(), 0);
    for (const SeasonClass& season_class : season_classes(participants, sponsor_id, season_id, limits, head_counts)) {
        const std::vector<std::size_t>& members = season_class.records;
        const ClassProblem& problem = season_class.problem;
        ClassGrouping grouping = fewest_groups(problem);
        // One class that cannot be grouped fails the whole season: groups already found for
        // earlier classes are thrown away, and group_of goes back to all zeros at full length.
        if (grouping.groups == 0) {
            best = BestGroups{};
            best.group_of.assign(participants.size(), 0);
            best.why_not = too_large(participants, members, limits);
            return best;
        }
        grouping = improve_grouping(problem, std::move(grouping));
        add_cost(best.score, class_cost(problem, grouping));
        // Numbered in the taking order of each group's first family.
        std::vector<long long> number(grouping.groups, 0);
        for (std::size_t f = 0; f < members.size(); ++f) {
            long long& n = number[grouping.group_of[f]];
            // A group gets the next free number when its first family turns up. With 3 groups
            // already numbered, a class grouped as 2, 0, 2, 1 becomes 4, 5, 4, 6.
            if (n == 0)
                n = ++best.groups;
            best.group_of[members[f]] = n;
            ++best.placed;
        }
    }
    best.score.groups = best.groups;
    best.formed = true;
    return best;
}

GroupingScore grouping_score(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts,
    const std::vector<long long>& group_of)
{
    // group_of needs an entry for every participant, in list order.
    GroupingScore score;
    for (const SeasonClass& season_class : season_classes(participants, sponsor_id, season_id, limits, head_counts)) {
        ClassProblem placed = season_class.problem;
        // Limits and seed are kept from the full class, but only families that have a group are
        // put back, so those not placed add nothing to the cost.
        placed.families.clear();
        std::map<long long, int> index;
        ClassGrouping grouping;
        for (std::size_t f = 0; f < season_class.records.size(); ++f) {
            const long long group = group_of[season_class.records[f]];
            if (group == 0)
                continue;
            placed.families.push_back(season_class.problem.families[f]);
            // Given numbers are packed to start at 0 in order of appearance: 12, 15, 12 becomes 0,
            // 1, 0, which makes two groups. The map starts anew for each class, so a number used
            // in two classes counts as two groups.
            grouping.group_of.push_back(index.try_emplace(group, static_cast<int>(index.size())).first->second);
        }
        grouping.groups = static_cast<int>(index.size());
        score.groups += grouping.groups;
        add_cost(score, class_cost(placed, grouping));
    }
    return score;
}
