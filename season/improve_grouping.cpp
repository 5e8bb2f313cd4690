#include "season/class_grouping.h"

#include "season/search_random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SEASONS = 4;
constexpr int PERSONS = SEASONS;   // index of the persons squared in a ClassCost
using Meetings = std::array<int, SEASONS>;

// The prior groups that count: those of the seasons up to Look Back Seasons.
std::vector<Meetings> counted_priors(const ClassProblem& problem)
{
    std::vector<Meetings> priors;
    priors.reserve(problem.families.size());
    for (const ClassFamily& family : problem.families) {
        Meetings prior{};
        for (int k = 0; k < problem.look_back && k < SEASONS; ++k)
            prior[k] = family.prior[k];
        priors.push_back(prior);
    }
    return priors;
}

class Annealing {
public:
    struct Move {
        // The family goes to `to`; the partner, when there is one, goes to the third's group,
        // or without a third to the family's group; the third goes to the family's group.
        int family = -1, to = -1, partner = -1, third = -1;
        ClassCost change{};
    };

    Annealing(const ClassProblem& problem, ClassGrouping start)
        : problem_(problem), prior_(counted_priors(problem)), groups_(start.groups),
          own_(problem.families.size()), random_(problem.seed)
    {
        load(start.group_of);
        best_ = group_of_;
        best_cost_ = cost_;
    }

    ClassGrouping run()
    {
        const int count = static_cast<int>(group_of_.size());
        if (groups_ < 2 || count < 2)
            return {groups_, group_of_};
        const ClassCost floor = cost_floor(problem_, groups_);
        // Beyond a thousand families the groups are many and nobody need meet again; fewer
        // steps per family keep the time per participant from growing.
        anneal(200000 + 2000LL * std::min(count, 1000) + 500LL * std::max(count - 1000, 0), floor);
        return {groups_, best_};
    }

private:
    void load(const std::vector<int>& group_of)
    {
        group_of_ = group_of;
        members_.assign(groups_, {});
        persons_.assign(groups_, 0);
        leaders_.assign(groups_, 0);
        total_persons_ = 0;
        for (std::size_t i = 0; i < group_of_.size(); ++i) {
            const int g = group_of_[i];
            members_[g].push_back(static_cast<int>(i));
            persons_[g] += size(i);
            leaders_[g] += problem_.families[i].leadership ? 1 : 0;
        }
        for (std::size_t i = 0; i < group_of_.size(); ++i)
            own_[i] = meetings_with(static_cast<int>(i), group_of_[i], -1);
        cost_ = {};
        for (std::size_t i = 0; i < own_.size(); ++i)
            for (int k = 0; k < SEASONS; ++k)
                cost_[k] += own_[i][k];
        for (int k = 0; k < SEASONS; ++k)
            cost_[k] /= 2;
        for (long long persons : persons_) {
            cost_[PERSONS] += persons * persons;
            total_persons_ += persons;
        }
    }

    // Annealing of the weighted cost, one unit of each level outweighing all the levels after
    // it, cooled from two pairs of the first looked-back season to a tenth of a person squared.
    void anneal(long long steps, const ClassCost& floor)
    {
        const double squares = groups_ * double(problem_.max_group_size) * double(problem_.max_group_size) + 1;
        const double pairs = double(group_of_.size()) * double(problem_.max_families) + 1;
        std::array<double, PERSONS + 1> weight{};
        weight[PERSONS] = 1;
        std::vector<int> levels;
        double w = 1;
        for (int k = problem_.look_back - 1; k >= 0; --k) {
            w *= k == problem_.look_back - 1 ? squares : pairs;
            weight[k] = w;
        }
        for (int k = 0; k < problem_.look_back; ++k)
            levels.push_back(k);
        levels.push_back(PERSONS);
        const int count = static_cast<int>(group_of_.size());
        const double hot = 2 * weight[levels.front()], cold = 0.1;
        std::size_t level = 0;
        for (long long step = 0; step < steps && floor < best_cost_; ++step) {
            const double temperature = hot * std::pow(cold / hot, double(step) / double(steps));
            // The level being settled: the first whose unit the temperature still reaches.
            while (level + 1 < levels.size() && weight[levels[level]] > 20 * temperature)
                ++level;
            Move move;
            if (!random_move(focused_family(levels[level], count), move))
                continue;
            double change = 0;
            for (int k = 0; k <= PERSONS; ++k)
                change += weight[k] * double(move.change[k]);
            if (change > 0 && random_.unit() >= std::exp(-change / temperature))
                continue;
            apply(move);
            if (cost_ < best_cost_) {
                best_cost_ = cost_;
                best_ = group_of_;
            }
        }
    }

    // Mostly a family that meets someone again in the level's season, or at the persons
    // level one in a group away from the average; else any family.
    int focused_family(int level, int count)
    {
        int x = random_.below(count);
        for (int draw = 0; draw < 6; ++draw) {
            if (level == PERSONS ? spread(group_of_[x]) >= groups_ : own_[x][level] > 0)
                return x;
            x = random_.below(count);
        }
        return x;
    }

    // A move of the family to a random other group, or a swap with one of its families,
    // when the limits allow it.
    bool random_move(int x, Move& move)
    {
        const int from = group_of_[x];
        const int to = random_.below(groups_);
        if (to == from)
            return false;
        const long long sx = size(x), pa = persons_[from], pg = persons_[to];
        const bool relocate = random_.below(10) < 3;
        if (relocate) {
            if (members_[from].size() == 1 || static_cast<long long>(members_[to].size()) >= problem_.max_families
                || pg + sx > problem_.max_group_size || (leader(x) && leaders_[to] > 0))
                return false;
            const Meetings into = meetings_with(x, to, -1);
            move = {x, to, -1, -1, {}};
            for (int k = 0; k < SEASONS; ++k)
                move.change[k] = into[k] - own_[x][k];
            move.change[PERSONS] = (pa - sx) * (pa - sx) + (pg + sx) * (pg + sx) - pa * pa - pg * pg;
            return true;
        }
        const int y = members_[to][random_.below(static_cast<int>(members_[to].size()))];
        if (groups_ > 2 && random_.below(10) < 3)
            return random_cycle(x, y, move);
        const long long sy = size(y);
        if (pa - sx + sy > problem_.max_group_size || pg - sy + sx > problem_.max_group_size)
            return false;
        if (leader(x) != leader(y) && (leader(x) ? leaders_[to] > 0 : leaders_[from] > 0))
            return false;
        move = {x, to, y, -1, {}};
        fill_swap_change(move, from);
        return true;
    }

    // x to y's group, y to a third family's group, that family to x's group.
    bool random_cycle(int x, int y, Move& move)
    {
        const int a = group_of_[x], b = group_of_[y];
        const int c = random_.below(groups_);
        if (c == a || c == b)
            return false;
        const int z = members_[c][random_.below(static_cast<int>(members_[c].size()))];
        const long long sx = size(x), sy = size(y), sz = size(z);
        const long long pa = persons_[a] - sx + sz, pb = persons_[b] - sy + sx, pc = persons_[c] - sz + sy;
        if (pa > problem_.max_group_size || pb > problem_.max_group_size || pc > problem_.max_group_size)
            return false;
        const int la = leaders_[a] - leader(x) + leader(z), lb = leaders_[b] - leader(y) + leader(x),
                  lc = leaders_[c] - leader(z) + leader(y);
        if (la > 1 || lb > 1 || lc > 1)
            return false;
        const Meetings mx = meetings_with(x, b, y), my = meetings_with(y, c, z), mz = meetings_with(z, a, x);
        move = {x, b, y, z, {}};
        for (int k = 0; k < SEASONS; ++k)
            move.change[k] = mx[k] + my[k] + mz[k] - own_[x][k] - own_[y][k] - own_[z][k];
        move.change[PERSONS] = pa * pa + pb * pb + pc * pc - persons_[a] * persons_[a] - persons_[b] * persons_[b]
            - persons_[c] * persons_[c];
        return true;
    }

    void fill_swap_change(Move& move, int from) const
    {
        const int x = move.family, y = move.partner;
        const Meetings into = meetings_with(x, move.to, y);
        const Meetings back = meetings_with(y, from, x);
        for (int k = 0; k < SEASONS; ++k)
            move.change[k] = into[k] + back[k] - own_[x][k] - own_[y][k];
        const long long pa = persons_[from], pg = persons_[move.to];
        const long long a = pa - size(x) + size(y), b = pg - size(y) + size(x);
        move.change[PERSONS] = a * a + b * b - pa * pa - pg * pg;
    }

    long long size(std::size_t family) const { return problem_.families[family].size; }
    bool leader(int family) const { return problem_.families[family].leadership; }

    Meetings meets(int a, int b) const
    {
        Meetings m{};
        for (int k = 0; k < SEASONS; ++k)
            m[k] = prior_[a][k] != 0 && prior_[a][k] == prior_[b][k];
        return m;
    }

    // Pairs the family would make with the members of the group, leaving out one member.
    Meetings meetings_with(int family, int group, int left_out) const
    {
        Meetings m{};
        for (int member : members_[group]) {
            if (member == family || member == left_out)
                continue;
            for (int k = 0; k < SEASONS; ++k)
                m[k] += prior_[family][k] != 0 && prior_[family][k] == prior_[member][k];
        }
        return m;
    }

    // How far the group's persons are from the average, times the number of groups.
    long long spread(int group) const
    {
        const long long off = persons_[group] * groups_ - total_persons_;
        return off < 0 ? -off : off;
    }

    void shift(int family, int to)
    {
        const int from = group_of_[family];
        auto& leaving = members_[from];
        leaving.erase(std::find(leaving.begin(), leaving.end(), family));
        for (int member : leaving) {
            const Meetings m = meets(family, member);
            for (int k = 0; k < SEASONS; ++k)
                own_[member][k] -= m[k];
        }
        for (int member : members_[to]) {
            const Meetings m = meets(family, member);
            for (int k = 0; k < SEASONS; ++k)
                own_[member][k] += m[k];
        }
        members_[to].push_back(family);
        group_of_[family] = to;
        persons_[from] -= size(family);
        persons_[to] += size(family);
        leaders_[from] -= leader(family) ? 1 : 0;
        leaders_[to] += leader(family) ? 1 : 0;
        own_[family] = meetings_with(family, to, -1);
    }

    void apply(const Move& move)
    {
        const int from = group_of_[move.family];
        const int third_group = move.third >= 0 ? group_of_[move.third] : from;
        shift(move.family, move.to);
        if (move.partner >= 0)
            shift(move.partner, third_group);
        if (move.third >= 0)
            shift(move.third, from);
        for (int k = 0; k <= PERSONS; ++k)
            cost_[k] += move.change[k];
    }

    const ClassProblem& problem_;
    std::vector<Meetings> prior_;
    int groups_;
    std::vector<int> group_of_;
    std::vector<std::vector<int>> members_;
    std::vector<long long> persons_;
    std::vector<int> leaders_;
    std::vector<Meetings> own_;   // pairs each family makes in its own group
    SearchRandom random_;
    long long total_persons_ = 0;
    ClassCost cost_{};
    std::vector<int> best_;
    ClassCost best_cost_{};
};

}

ClassCost class_cost(const ClassProblem& problem, const ClassGrouping& grouping)
{
    const std::vector<Meetings> prior = counted_priors(problem);
    std::vector<std::vector<int>> members(grouping.groups);
    std::vector<long long> persons(grouping.groups, 0);
    for (std::size_t i = 0; i < grouping.group_of.size(); ++i) {
        members[grouping.group_of[i]].push_back(static_cast<int>(i));
        persons[grouping.group_of[i]] += problem.families[i].size;
    }
    ClassCost cost{};
    for (const auto& group : members)
        for (std::size_t a = 0; a < group.size(); ++a)
            for (std::size_t b = a + 1; b < group.size(); ++b)
                for (int k = 0; k < SEASONS; ++k)
                    cost[k] += prior[group[a]][k] != 0 && prior[group[a]][k] == prior[group[b]][k];
    for (long long p : persons)
        cost[PERSONS] += p * p;
    return cost;
}

ClassCost cost_floor(const ClassProblem& problem, int groups)
{
    ClassCost floor{};
    if (groups <= 0)
        return floor;
    long long total = 0;
    for (const ClassFamily& family : problem.families)
        total += family.size;
    const long long even = total / groups, heavier = total % groups;
    floor[PERSONS] = (groups - heavier) * even * even + heavier * (even + 1) * (even + 1);
    return floor;
}

ClassGrouping improve_grouping(const ClassProblem& problem, ClassGrouping start)
{
    if (start.groups == 0)
        return start;
    ClassGrouping annealed = Annealing(problem, std::move(start)).run();
    // The tabu search's table holds every family in every group; large classes, where the
    // annealing alone leaves nobody meeting again, are not given it.
    const long long count = static_cast<long long>(annealed.group_of.size());
    if (count > 1000)
        return annealed;
    return tabu_search(problem, annealed, 12000000 + 30000 * count);
}
