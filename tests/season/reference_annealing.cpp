/*
 * Searches for a cheap grouping of one class by simulated annealing. It starts from fewest_groups,
 * tries random moves and swaps that keep the limits on persons, families and leaders, and accepts
 * a worse grouping with a chance that shrinks as the temperature falls. The cost is updated by the
 * change of each step rather than computed anew, so the member lists and sums per group must match
 * the grouping at each step. Several seeds can be run and the cheapest result kept.
 */
#include "tests/season/reference_annealing.h"

#include <cmath>
#include <random>

namespace {

// Refers to the problem without copying it, so the problem must outlive it. After construction,
// members, persons and leaders change together with grouping in shift.
struct Annealing {
    const ClassProblem& problem;
    ClassGrouping grouping;
    std::vector<std::vector<int>> members;
    std::vector<long long> persons;
    std::vector<int> leaders;
    std::array<double, 5> weight{};

    Annealing(const ClassProblem& p, ClassGrouping start) : problem(p), grouping(std::move(start))
    {
        members.resize(grouping.groups);
        persons.assign(grouping.groups, 0);
        leaders.assign(grouping.groups, 0);
        for (std::size_t i = 0; i < grouping.group_of.size(); ++i) {
            members[grouping.group_of[i]].push_back(static_cast<int>(i));
            persons[grouping.group_of[i]] += p.families[i].size;
            leaders[grouping.group_of[i]] += p.families[i].leadership;
        }
        // Both are upper bounds plus one, on the sum of squared persons and on the meetings of one
        // season. With 10 groups of at most 8 persons, 60 families and 4 per group they are 641
        // and 241, so for a look_back of 2 weight[1] is 641 and weight[0] is 154481.
        const double squares = grouping.groups * double(p.max_group_size * p.max_group_size) + 1;
        const double pairs = double(p.families.size()) * double(p.max_families) + 1;
        // One pair of a season outweighs every pair of the later seasons and the persons.
        weight[4] = 1;
        double w = 1;
        // look_back must be at most 4, because slot 4 holds the weight of the persons.
        for (int k = p.look_back - 1; k >= 0; --k) {
            w *= k == p.look_back - 1 ? squares : pairs;
            weight[k] = w;
        }
    }

    // Weighs the past meetings of family with a group's members, whether or not it sits there now.
    // left_out is the family about to leave in a swap, or -1; a prior of 0 matches nothing.
    double meetings(int family, int group, int left_out) const
    {
        double total = 0;
        for (int member : members[group]) {
            if (member == family || member == left_out)
                continue;
            for (int k = 0; k < problem.look_back; ++k) {
                const int a = problem.families[family].prior[k];
                if (a != 0 && a == problem.families[member].prior[k])
                    total += weight[k];
            }
        }
        return total;
    }

    void shift(int family, int to)
    {
        const int from = grouping.group_of[family];
        auto& leaving = members[from];
        for (std::size_t i = 0; i < leaving.size(); ++i)
            if (leaving[i] == family) {
                leaving[i] = leaving.back();
                leaving.pop_back();
                break;
            }
        members[to].push_back(family);
        grouping.group_of[family] = to;
        persons[from] -= problem.families[family].size;
        persons[to] += problem.families[family].size;
        leaders[from] -= problem.families[family].leadership;
        leaders[to] += problem.families[family].leadership;
    }
};

}

ClassGrouping anneal_grouping(const ClassProblem& problem, std::uint64_t seed, long long steps)
{
    ClassGrouping start = fewest_groups(problem);
    if (start.groups < 2)
        return start;
    std::mt19937_64 random(seed);
    Annealing state(problem, start);
    const int count = static_cast<int>(problem.families.size());
    std::uniform_int_distribution<int> family_of(0, count - 1), group_of(0, start.groups - 1);
    std::uniform_real_distribution<double> unit(0, 1);
    const long long size_limit = problem.max_group_size;
    // The weighted cost is a whole number well below 2^53, so it is held exactly.
    double energy = 0;
    const ClassCost start_cost = class_cost(problem, state.grouping);
    for (int k = 0; k < 5; ++k)
        energy += state.weight[k] * double(start_cost[k]);
    ClassGrouping best = state.grouping;
    double best_energy = energy;
    // Seasons beyond look_back have weight 0. With none looked at, slot 4 remains and the starting
    // temperature is 2.
    int first_weighted = 4;
    for (int k = 3; k >= 0; --k)
        if (state.weight[k] > 0)
            first_weighted = k;
    const double hot = state.weight[first_weighted] * 2, cold = 0.3;
    for (long long step = 0; step < steps; ++step) {
        // Falls by a constant factor per step: from 1282 it is about 19.6 halfway and close to 0.3
        // at the end.
        const double temperature = hot * std::pow(cold / hot, double(step) / double(steps));
        const int x = family_of(random);
        const int from = state.grouping.group_of[x];
        const int to = group_of(random);
        if (to == from)
            continue;
        const auto& fx = problem.families[x];
        const long long px = state.persons[from], pt = state.persons[to];
        const bool relocate = unit(random) < 0.3 || state.members[to].empty();
        int y = -1;
        double change = 0;
        if (relocate) {
            // The last family of a group may not leave, so the number of groups stays that of the
            // start.
            if (state.members[from].size() == 1 || (long long)state.members[to].size() >= problem.max_families
                || pt + fx.size > size_limit || (fx.leadership && state.leaders[to] > 0))
                continue;
            change = state.meetings(x, to, -1) - state.meetings(x, from, -1)
                + double((px - fx.size) * (px - fx.size) + (pt + fx.size) * (pt + fx.size) - px * px - pt * pt);
        } else {
            y = state.members[to][std::uniform_int_distribution<int>(0, int(state.members[to].size()) - 1)(random)];
            const auto& fy = problem.families[y];
            if (px - fx.size + fy.size > size_limit || pt - fy.size + fx.size > size_limit)
                continue;
            // A leader may be exchanged for another leader, but not brought into a group whose own
            // leader stays.
            if (fx.leadership != fy.leadership && (fx.leadership ? state.leaders[to] > 0 : state.leaders[from] > 0))
                continue;
            const long long a = px - fx.size + fy.size, b = pt - fy.size + fx.size;
            // y leaves as x comes in, so neither is counted among the members the other will meet.
            change = state.meetings(x, to, y) - state.meetings(x, from, -1) + state.meetings(y, from, x)
                - state.meetings(y, to, -1) + double(a * a + b * b - px * px - pt * pt);
        }
        // A change of 0 or less is always taken; a rise of 3 at temperature 3 passes with a chance
        // of about 0.37.
        if (change > 0 && unit(random) >= std::exp(-change / temperature))
            continue;
        state.shift(x, to);
        if (y >= 0)
            state.shift(y, from);
        energy += change;
        // Costs are whole numbers, so a true gain is at least 1 and clears the margin of a half.
        if (energy < best_energy - 0.5) {
            best_energy = energy;
            best = state.grouping;
        }
    }
    return best;
}

ClassGrouping best_annealing(const ClassProblem& problem, int starts, long long steps)
{
    ClassGrouping best;
    for (int start = 1; start <= starts; ++start) {
        ClassGrouping found = anneal_grouping(problem, static_cast<std::uint64_t>(start), steps);
        // On equal cost the result of the lower seed stays.
        if (best.group_of.empty() || class_cost(problem, found) < class_cost(problem, best))
            best = std::move(found);
    }
    return best;
}
