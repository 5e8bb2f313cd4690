#include "season/class_grouping.h"

#include "season/search_random.h"

#include <algorithm>

namespace {

constexpr int SEASONS = 4;
constexpr int PERSONS = SEASONS;
using Meetings = std::array<int, SEASONS>;

// Tabu search over every move of a family that meets someone again (and of a few others
// drawn at random, for the persons) to another group, and every swap of it with a family of
// another group. The pairs each family would make in each group are kept in a table, so a
// move or swap is priced in a few additions; a family that left a group may not return to
// it for a while, unless that leads to a grouping better than the best so far.
class TabuSearch {
public:
    TabuSearch(const ClassProblem& problem, const ClassGrouping& start)
        : problem_(problem), count_(static_cast<int>(start.group_of.size())), groups_(start.groups),
          group_of_(start.group_of), persons_(groups_, 0), families_(groups_, 0), leaders_(groups_, 0),
          table_(static_cast<std::size_t>(count_) * groups_), tabu_until_(table_.size(), 0),
          random_(problem.seed ^ 0x5DEECE66DULL)
    {
        for (int k = 0; k < problem.look_back && k < SEASONS; ++k) {
            std::vector<std::vector<int>> sharing;
            for (int i = 0; i < count_; ++i) {
                const int prior = problem.families[i].prior[k];
                if (prior == 0)
                    continue;
                if (static_cast<int>(sharing.size()) < prior)
                    sharing.resize(prior);
                sharing[prior - 1].push_back(i);
            }
            for (const auto& families : sharing)
                for (int a : families)
                    for (int b : families)
                        if (a != b)
                            neighbours_.push_back({a, b, k});
        }
        std::sort(neighbours_.begin(), neighbours_.end(),
            [](const Link& a, const Link& b) { return a.from < b.from; });
        first_link_.assign(count_ + 1, 0);
        for (const Link& link : neighbours_)
            ++first_link_[link.from + 1];
        for (int i = 0; i < count_; ++i)
            first_link_[i + 1] += first_link_[i];
        for (int i = 0; i < count_; ++i) {
            const int g = group_of_[i];
            persons_[g] += size(i);
            ++families_[g];
            leaders_[g] += leader(i);
            for (int l = first_link_[i]; l < first_link_[i + 1]; ++l)
                ++meetings(neighbours_[l].to, g)[neighbours_[l].season];
        }
        cost_ = class_cost(problem, start);
        best_ = group_of_;
        best_cost_ = cost_;
    }

    ClassGrouping run(long long pricings)
    {
        const ClassCost floor = cost_floor(problem_, groups_);
        for (step_ = 0; pricings_ < pricings && floor < best_cost_; ++step_)
            if (!move_once())
                break;
        return {groups_, best_};
    }

private:
    struct Link {
        int from, to, season;
    };

    // Families `out` (one or two) leave group `from` for group `to`, whose families `back`
    // (none, one or two) go the other way.
    struct Move {
        int from = -1, to = -1;
        std::array<int, 2> out{-1, -1}, back{-1, -1};
        ClassCost change{};
    };

    long long size(int family) const { return problem_.families[family].size; }
    int leader(int family) const { return problem_.families[family].leadership ? 1 : 0; }
    Meetings& meetings(int family, int group) { return table_[static_cast<std::size_t>(family) * groups_ + group]; }
    const Meetings& meetings(int family, int group) const
    {
        return table_[static_cast<std::size_t>(family) * groups_ + group];
    }
    bool tabu(int family, int group) const
    {
        return tabu_until_[static_cast<std::size_t>(family) * groups_ + group] > step_;
    }

    Meetings pair(int a, int b) const
    {
        Meetings m{};
        for (int k = 0; k < problem_.look_back && k < SEASONS; ++k)
            m[k] = problem_.families[a].prior[k] != 0 && problem_.families[a].prior[k] == problem_.families[b].prior[k];
        return m;
    }

    // The families whose moves are looked at: those meeting someone again (at most 32 of
    // them, drawn at random), those of the heaviest and the lightest group, for the persons,
    // and a few others.
    std::vector<int> movers()
    {
        std::vector<int> meeting;
        for (int i = 0; i < count_; ++i)
            if (meetings(i, group_of_[i]) != Meetings{})
                meeting.push_back(i);
        std::vector<int> chosen;
        for (std::size_t i = 0; i < meeting.size(); ++i) {
            // Reservoir sampling keeps each with the same chance.
            if (chosen.size() < 32)
                chosen.push_back(meeting[i]);
            else if (const int at = random_.below(static_cast<int>(i) + 1); at < 32)
                chosen[at] = meeting[i];
        }
        const auto [lightest, heaviest] = std::minmax_element(persons_.begin(), persons_.end());
        const auto light = lightest - persons_.begin(), heavy = heaviest - persons_.begin();
        for (int i = 0; i < count_; ++i)
            if (group_of_[i] == light || group_of_[i] == heavy)
                chosen.push_back(i);
        for (int draw = 0; draw < 8; ++draw)
            chosen.push_back(random_.below(count_));
        return chosen;
    }

    static int count_of(const std::array<int, 2>& families) { return (families[0] >= 0) + (families[1] >= 0); }

    // Prices the exchange, or answers false when the limits do not allow it.
    bool priced(Move& move) const
    {
        const int a = move.from, b = move.to;
        long long out_persons = 0, back_persons = 0;
        int out_leaders = 0, back_leaders = 0;
        for (int u : move.out)
            if (u >= 0) {
                out_persons += size(u);
                out_leaders += leader(u);
            }
        for (int v : move.back)
            if (v >= 0) {
                back_persons += size(v);
                back_leaders += leader(v);
            }
        const long long na = persons_[a] - out_persons + back_persons, nb = persons_[b] - back_persons + out_persons;
        const long long fa = families_[a] - count_of(move.out) + count_of(move.back);
        const long long fb = families_[b] - count_of(move.back) + count_of(move.out);
        if (na > problem_.max_group_size || nb > problem_.max_group_size || fa < 1 || fa > problem_.max_families
            || fb > problem_.max_families || leaders_[a] - out_leaders + back_leaders > 1
            || leaders_[b] - back_leaders + out_leaders > 1)
            return false;
        move.change = {};
        // Pairs within `out` and within `back` stay together; the rest change groups.
        const auto add = [&](int family, const std::array<int, 2>& own_side, int own_group,
                             const std::array<int, 2>& other_side, int other_group) {
            Meetings now = meetings(family, own_group), then = meetings(family, other_group);
            for (int w : own_side)
                if (w >= 0 && w != family) {
                    const Meetings m = pair(family, w);
                    for (int k = 0; k < SEASONS; ++k)
                        now[k] -= m[k];
                }
            for (int w : other_side)
                if (w >= 0) {
                    const Meetings m = pair(family, w);
                    for (int k = 0; k < SEASONS; ++k)
                        then[k] -= m[k];
                }
            for (int k = 0; k < SEASONS; ++k)
                move.change[k] += then[k] - now[k];
        };
        for (int u : move.out)
            if (u >= 0)
                add(u, move.out, a, move.back, b);
        for (int v : move.back)
            if (v >= 0)
                add(v, move.back, b, move.out, a);
        move.change[PERSONS] = na * na + nb * nb - persons_[a] * persons_[a] - persons_[b] * persons_[b];
        return true;
    }

    bool is_tabu(const Move& move) const
    {
        for (int u : move.out)
            if (u >= 0 && tabu(u, move.to))
                return true;
        for (int v : move.back)
            if (v >= 0 && tabu(v, move.from))
                return true;
        return false;
    }

    bool move_once()
    {
        Move best;
        bool found = false;
        int ties = 0;
        const auto consider = [&](Move& move) {
            ++pricings_;
            if (!priced(move))
                return;
            if (is_tabu(move)) {
                ClassCost after = cost_;
                for (int k = 0; k <= PERSONS; ++k)
                    after[k] += move.change[k];
                if (!(after < best_cost_))
                    return;
            }
            if (!found || move.change < best.change) {
                best = move;
                found = true;
                ties = 1;
            } else if (move.change == best.change && random_.below(++ties) == 0) {
                best = move;
            }
        };
        std::vector<std::vector<int>> members(groups_);
        for (int i = 0; i < count_; ++i)
            members[group_of_[i]].push_back(i);
        for (int x : movers()) {
            const int a = group_of_[x];
            // Moves and swaps with every group; one family for two, and two for one, with a
            // few groups drawn at random, since those are many more.
            for (int b = 0; b < groups_; ++b) {
                if (b == a)
                    continue;
                Move alone{a, b, {x, -1}, {-1, -1}, {}};
                consider(alone);
                for (int y : members[b]) {
                    Move swap{a, b, {x, -1}, {y, -1}, {}};
                    consider(swap);
                }
            }
            for (int draw = 0; draw < 3 && groups_ > 1; ++draw) {
                const int b = (a + 1 + random_.below(groups_ - 1)) % groups_;
                const auto& there = members[b];
                for (std::size_t i = 0; i < there.size(); ++i) {
                    for (std::size_t j = i + 1; j < there.size(); ++j) {
                        Move one_for_two{a, b, {x, -1}, {there[i], there[j]}, {}};
                        consider(one_for_two);
                    }
                    for (int w : members[a])
                        if (w != x) {
                            Move two_for_one{a, b, {x, w}, {there[i], -1}, {}};
                            consider(two_for_one);
                        }
                }
            }
        }
        if (!found)
            return false;
        for (int u : best.out)
            if (u >= 0)
                shift(u, best.to);
        for (int v : best.back)
            if (v >= 0)
                shift(v, best.from);
        for (int k = 0; k <= PERSONS; ++k)
            cost_[k] += best.change[k];
        if (cost_ < best_cost_) {
            best_cost_ = cost_;
            best_ = group_of_;
        }
        return true;
    }

    void shift(int family, int to)
    {
        const int from = group_of_[family];
        for (int l = first_link_[family]; l < first_link_[family + 1]; ++l) {
            --meetings(neighbours_[l].to, from)[neighbours_[l].season];
            ++meetings(neighbours_[l].to, to)[neighbours_[l].season];
        }
        group_of_[family] = to;
        persons_[from] -= size(family);
        persons_[to] += size(family);
        --families_[from];
        ++families_[to];
        leaders_[from] -= leader(family);
        leaders_[to] += leader(family);
        tabu_until_[static_cast<std::size_t>(family) * groups_ + from] = step_ + 10 + random_.below(20);
    }

    const ClassProblem& problem_;
    int count_;
    int groups_;
    std::vector<int> group_of_;
    std::vector<long long> persons_;
    std::vector<long long> families_;
    std::vector<int> leaders_;
    std::vector<Link> neighbours_;   // families sharing a prior group, by family
    std::vector<int> first_link_;
    std::vector<Meetings> table_;    // per family and group: pairs it makes with the group's families
    std::vector<long long> tabu_until_;
    SearchRandom random_;
    long long step_ = 0;
    long long pricings_ = 0;   // moves and swaps priced so far
    ClassCost cost_{};
    std::vector<int> best_;
    ClassCost best_cost_{};
};

}

ClassGrouping tabu_search(const ClassProblem& problem, const ClassGrouping& start, long long pricings)
{
    if (start.groups < 2 || start.group_of.size() < 2)
        return start;
    return TabuSearch(problem, start).run(pricings);
}
