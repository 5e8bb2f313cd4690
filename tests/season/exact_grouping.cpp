/*
 * Decides by trying whether the grouping of one class can be bettered. better_grouping first looks
 * for fewer groups than given, without a cost bound, and then for as many at a lower cost, each
 * time with a fresh Exhaustive started at place(0, 0). One call of place puts one family into a
 * group, recurses for the next and undoes its own step on the way back, so the running members,
 * persons, leaders and cost describe just the families placed so far.
 */
#include "tests/season/exact_grouping.h"

#include <algorithm>

namespace {

struct Exhaustive {
    const ClassProblem& problem;
    int groups;
    std::optional<ClassCost> bound;   // a grouping must be below this; none: any will do
    std::vector<int> order;           // families in the order they are placed
    // Entry k is the persons of the families from place k of the order on, with a 0 at the end:
    // sizes 4, 3, 2 give 9, 5, 2, 0.
    std::vector<long long> persons_after;
    std::vector<int> group_of;
    std::vector<std::vector<int>> members;
    std::vector<long long> persons;
    std::vector<int> leaders;
    // Entries 0 to 3 count the pairs meeting again by season. Entry 4, the persons squared, stays
    // 0 here and is filled in on copies.
    ClassCost cost{};
    std::optional<ClassGrouping> found;

    Exhaustive(const ClassProblem& p, int g, std::optional<ClassCost> b)
        : problem(p), groups(g), bound(b), group_of(p.families.size(), -1), members(g), persons(g, 0),
          leaders(g, 0)
    {
        for (std::size_t i = 0; i < p.families.size(); ++i)
            order.push_back(static_cast<int>(i));
        // Large families first: the size limit cuts early.
        std::stable_sort(order.begin(), order.end(),
            [&](int a, int b2) { return p.families[a].size > p.families[b2].size; });
        persons_after.assign(order.size() + 1, 0);
        for (std::size_t k = order.size(); k-- > 0;)
            persons_after[k] = persons_after[k + 1] + p.families[order[k]].size;
    }

    // The least persons squared the groups can end with when `rest` persons are still to come:
    // the lightest groups filled up evenly.
    long long least_squares(long long rest) const
    {
        std::vector<long long> level = persons;
        std::sort(level.begin(), level.end());
        const std::size_t count = level.size();
        long long filled = 0;
        std::size_t low = 0;
        // Takes in the lightest groups until their common level no longer passes the next one.
        // With persons 2, 5, 9 and 4 to come, one group would reach 6, above 5; two hold 11
        // together, not above 2 * 9. They end as 6 and 5, and the result is 36 + 25 + 81 = 142.
        while (low < count) {
            filled += level[low++];
            if (low == count || filled + rest <= level[low] * static_cast<long long>(low))
                break;
        }
        const long long lows = static_cast<long long>(low);
        const long long base = (filled + rest) / lows, extra = (filled + rest) % lows;
        long long squares = extra * (base + 1) * (base + 1) + (lows - extra) * base * base;
        for (std::size_t g = low; g < count; ++g)
            squares += level[g] * level[g];
        return squares;
    }

    bool promising(std::size_t k) const
    {
        if (!bound)
            return true;
        // Pairs can only grow as families are added, and the squares are the least possible, so no
        // way of finishing costs less than this floor. An equal floor is cut too, because equal is
        // not better.
        ClassCost floor = cost;
        floor[4] = least_squares(persons_after[k]);
        return floor < *bound;
    }

    bool place(std::size_t k, int used)
    {
        if (k == order.size()) {
            if (used < groups)
                return false;
            ClassCost final = cost;
            for (long long p : persons)
                final[4] += p * p;
            if (bound && !(final < *bound))
                return false;
            found = ClassGrouping{groups, group_of};
            return true;
        }
        // Each group still to be opened needs a family of its own, so too few families left ends
        // the branch.
        if (static_cast<int>(order.size() - k) < groups - used || !promising(k))
            return false;
        const int x = order[k];
        const ClassFamily& family = problem.families[x];
        // Empty groups are alike and trying one of them is enough: the first family goes into
        // group 0 alone.
        for (int g = 0; g < std::min(used + 1, groups); ++g) {
            if (static_cast<long long>(members[g].size()) >= problem.max_families
                || persons[g] + family.size > problem.max_group_size || (family.leadership && leaders[g] > 0))
                continue;
            ClassCost added{};
            // A prior of 0 is no group, so two zeros are not a meeting. look_back must not exceed
            // 4, as entry 4 belongs to the persons squared.
            for (int y : members[g])
                for (int s = 0; s < problem.look_back; ++s)
                    added[s] += family.prior[s] != 0 && family.prior[s] == problem.families[y].prior[s];
            for (int s = 0; s < 4; ++s)
                cost[s] += added[s];
            members[g].push_back(x);
            persons[g] += family.size;
            leaders[g] += family.leadership;
            group_of[x] = g;
            const bool done = place(k + 1, std::max(used, g + 1));
            // Undone after a success as well; found already holds its own copy of group_of.
            group_of[x] = -1;
            leaders[g] -= family.leadership;
            persons[g] -= family.size;
            members[g].pop_back();
            for (int s = 0; s < 4; ++s)
                cost[s] -= added[s];
            if (done)
                return true;
        }
        return false;
    }
};

}

std::optional<ClassGrouping> better_grouping(const ClassProblem& problem, const ClassGrouping& given)
{
    for (int groups = 1; groups < given.groups; ++groups) {
        Exhaustive fewer(problem, groups, std::nullopt);
        if (fewer.place(0, 0))
            return fewer.found;
    }
    // Reached when no smaller number of groups works. The search stops at the first grouping below
    // the given cost, which need not be the cheapest.
    Exhaustive cheaper(problem, given.groups, class_cost(problem, given));
    cheaper.place(0, 0);
    return cheaper.found;
}
