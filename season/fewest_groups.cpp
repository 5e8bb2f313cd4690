#include "season/class_grouping.h"

#include <algorithm>

namespace {

long long ceil_div(long long a, long long b) { return (a + b - 1) / b; }

// Places the families, largest first, into a fixed number of groups. Leadership families go
// one to a group first; the groups are alike, so the i-th takes the i-th. Groups with the same
// persons and families are alike too, so they are kept in one list per (persons, families)
// and a family tries one group of each list, the fullest first.
class Packing {
public:
    Packing(const ClassProblem& problem, int groups, long long budget)
        : problem_(problem), groups_(groups), budget_(budget), group_of_(problem.families.size(), -1),
          persons_(groups, 0), families_(groups, 0),
          alike_(static_cast<std::size_t>((problem.max_group_size + 1) * (problem.max_families + 1)))
    {
        for (std::size_t i = 0; i < problem.families.size(); ++i)
            (problem.families[i].leadership ? leaders_ : others_).push_back(i);
        std::stable_sort(others_.begin(), others_.end(),
            [&](std::size_t a, std::size_t b) { return problem.families[a].size > problem.families[b].size; });
        persons_after_.assign(others_.size() + 1, 0);
        for (std::size_t k = others_.size(); k-- > 0;)
            persons_after_[k] = persons_after_[k + 1] + problem.families[others_[k]].size;
        for (int g = groups; g-- > 0;)
            alike_[state(0, 0)].push_back(g);
    }

    // True when a packing was found; false when none exists or the budget ran out.
    bool run()
    {
        if (static_cast<long long>(leaders_.size()) > groups_)
            return false;
        for (std::size_t l = 0; l < leaders_.size(); ++l) {
            const std::size_t family = leaders_[l];
            if (problem_.families[family].size > problem_.max_group_size)
                return false;
            // The groups still empty are alike; the one at the back is taken.
            put(family, alike_[state(0, 0)].back());
        }
        return place();
    }

    std::vector<int> group_of() const { return group_of_; }

private:
    std::size_t state(long long persons, long long families) const
    {
        return static_cast<std::size_t>(persons * (problem_.max_families + 1) + families);
    }

    // Moves the group at the back of its list to the back of its new list, so taking the
    // family back again restores both lists.
    void put(std::size_t family, int group)
    {
        alike_[state(persons_[group], families_[group])].pop_back();
        group_of_[family] = group;
        persons_[group] += problem_.families[family].size;
        ++families_[group];
        alike_[state(persons_[group], families_[group])].push_back(group);
    }

    void take_back(std::size_t family)
    {
        const int group = group_of_[family];
        alike_[state(persons_[group], families_[group])].pop_back();
        group_of_[family] = -1;
        persons_[group] -= problem_.families[family].size;
        --families_[group];
        alike_[state(persons_[group], families_[group])].push_back(group);
    }

    // Room and places left in the groups that can still take a family.
    bool can_hold_the_rest(std::size_t k) const
    {
        const long long most = problem_.max_families;
        long long room = 0, slots = 0;
        for (long long persons = 0; persons <= problem_.max_group_size; ++persons)
            for (long long families = 0; families < most; ++families) {
                const auto count = static_cast<long long>(alike_[state(persons, families)].size());
                room += count * (problem_.max_group_size - persons);
                slots += count * (most - families);
            }
        return persons_after_[k] <= room && static_cast<long long>(others_.size() - k) <= slots;
    }

    // The next kind of group at or after `choice` that the family fits, the fullest first:
    // choice counts down the persons and, within them, the families; -1 when none is left.
    long long next_choice(std::size_t family, long long choice) const
    {
        const long long most = problem_.max_families;
        const long long top = problem_.max_group_size - problem_.families[family].size;
        for (; choice < (top + 1) * most; ++choice) {
            const long long persons = top - choice / most;
            const long long families = most - 1 - choice % most;
            if (!alike_[state(persons, families)].empty())
                return choice;
        }
        return -1;
    }

    int group_of_choice(std::size_t family, long long choice) const
    {
        const long long most = problem_.max_families;
        const long long top = problem_.max_group_size - problem_.families[family].size;
        return alike_[state(top - choice / most, most - 1 - choice % most)].back();
    }

    // Depth first without recursion, so that thousands of families need no deep stack.
    bool place()
    {
        const std::size_t count = others_.size();
        std::vector<long long> next(count + 1, 0);
        std::size_t k = 0;
        bool entering = true;
        while (k < count) {
            if (entering) {
                if (--budget_ < 0)
                    return false;
                next[k] = can_hold_the_rest(k) ? 0 : -1;
            }
            const std::size_t family = others_[k];
            const long long choice = next[k] < 0 ? -1 : next_choice(family, next[k]);
            if (choice >= 0) {
                put(family, group_of_choice(family, choice));
                next[k] = choice + 1;
                ++k;
                entering = true;
                continue;
            }
            if (k == 0)
                return false;
            --k;
            take_back(others_[k]);
            entering = false;
        }
        return true;
    }

    const ClassProblem& problem_;
    int groups_;
    long long budget_;
    std::vector<int> group_of_;
    std::vector<long long> persons_;
    std::vector<long long> families_;
    std::vector<std::vector<int>> alike_;   // groups by (persons, families)
    std::vector<std::size_t> leaders_, others_;
    std::vector<long long> persons_after_;
};

}

ClassGrouping fewest_groups(const ClassProblem& problem)
{
    const auto& families = problem.families;
    if (families.empty())
        return {};
    long long persons = 0, leaders = 0;
    for (const ClassFamily& family : families) {
        if (family.size > problem.max_group_size)
            return {};
        persons += family.size;
        leaders += family.leadership ? 1 : 0;
    }
    const long long count = static_cast<long long>(families.size());
    long long groups = std::max({ceil_div(count, problem.max_families), ceil_div(persons, problem.max_group_size),
        leaders, 1LL});
    // Enough steps for every ordinary season; a count left undecided is given up for the next.
    const long long budget = 20000 + 20 * count;
    for (;; ++groups) {
        Packing packing(problem, static_cast<int>(groups), budget);
        if (packing.run())
            return {static_cast<int>(groups), packing.group_of()};
    }
}
