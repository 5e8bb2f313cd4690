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

    struct Move {
        int family = -1, to = -1, partner = -1;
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
    // them, drawn at random), and a few others.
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
        for (int draw = 0; draw < 8; ++draw)
            chosen.push_back(random_.below(count_));
        return chosen;
    }

    bool move_once()
    {
        Move best;
        bool found = false;
        int ties = 0;
        const auto consider = [&](const Move& move, bool is_tabu) {
            if (is_tabu) {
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
        const long long most_persons = problem_.max_group_size;
        const std::vector<int> chosen = movers();
        pricings_ += static_cast<long long>(chosen.size()) * (count_ + groups_);
        for (int x : chosen) {
            const int a = group_of_[x];
            const long long sx = size(x), pa = persons_[a];
            const Meetings& own_x = meetings(x, a);
            for (int g = 0; g < groups_; ++g) {
                if (g == a)
                    continue;
                const long long pg = persons_[g];
                if (families_[a] > 1 && families_[g] < problem_.max_families && pg + sx <= most_persons
                    && !(leader(x) && leaders_[g] > 0)) {
                    Move move{x, g, -1, {}};
                    for (int k = 0; k < SEASONS; ++k)
                        move.change[k] = meetings(x, g)[k] - own_x[k];
                    move.change[PERSONS] = (pa - sx) * (pa - sx) + (pg + sx) * (pg + sx) - pa * pa - pg * pg;
                    consider(move, tabu(x, g));
                }
            }
            for (int y = 0; y < count_; ++y) {
                const int g = group_of_[y];
                if (g == a)
                    continue;
                const long long sy = size(y), pg = persons_[g];
                if (pa - sx + sy > most_persons || pg - sy + sx > most_persons)
                    continue;
                if (leader(x) != leader(y) && (leader(x) ? leaders_[g] > 0 : leaders_[a] > 0))
                    continue;
                const Meetings both = pair(x, y);
                const Meetings& own_y = meetings(y, g);
                Move move{x, g, y, {}};
                for (int k = 0; k < SEASONS; ++k)
                    move.change[k] = meetings(x, g)[k] + meetings(y, a)[k] - 2 * both[k] - own_x[k] - own_y[k];
                const long long na = pa - sx + sy, ng = pg - sy + sx;
                move.change[PERSONS] = na * na + ng * ng - pa * pa - pg * pg;
                consider(move, tabu(x, g) || tabu(y, a));
            }
        }
        if (!found)
            return false;
        const int from = group_of_[best.family];
        shift(best.family, best.to);
        if (best.partner >= 0)
            shift(best.partner, from);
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
        tabu_until_[static_cast<std::size_t>(family) * groups_ + from] = step_ + 3 + random_.below(10);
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
