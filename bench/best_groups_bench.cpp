// Find Best Groups on generated churches with four seasons of history (family sizes 1 to 5,
// one in twelve a Leadership family, a few youth), beside the pass-by-pass procedure on the
// same seasons as the baseline, interleaved: each round times every variant and season once,
// and the medians over the rounds are reported.
//   1. 300 families, Max Families 8, Max Group Size 16, Look Back Seasons 4, five churches.
//   2. 1,000, 3,000 and 10,000 participants: time per participant against log n.
//   3. Pairs of families meeting again, procedure beside Find Best Groups, for churches of 40
//      to 300 families; where the procedure stalls at Look Back Seasons 4, its pairs with the
//      highest look-back at which it completes are shown.
//
//     best_groups_bench [ROUNDS]      (default 5)
#include "bench/support/generated_season.h"
#include "season/best_groups.h"
#include "season/group_check.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<int> sizes = {1, 2, 2, 3, 3, 4, 5};

// Keeps the records with their head counts, so that both variants get the same input and the
// counting stays outside the timed calls.
struct Season {
    int participants;
    RecordList records;
    HeadCounts head_counts;
};

Season season_of(int participants, std::uint64_t seed)
{
    Season season{participants, generated_season({participants, seed, sizes, 8}), {}};
    season.head_counts = count_heads(season.records, "SP01", "2005", "Adults & Youth");
    return season;
}

// Answers no to every question the procedure asks. Section 3 takes FormingEnd::Declined as the
// sign of a completed run, so this no belongs to a successful run.
const FormingQuestion decline = [](const std::string&, const std::string&) { return false; };

// Gives the seconds of one search and leaves its result in best. The assignment, which replaces
// the result of the round before, lies inside the measured span.
double seconds_of_best(const Season& season, const GroupLimits& limits, BestGroups& best)
{
    const auto start = std::chrono::steady_clock::now();
    best = find_best_groups_of(season.records, "SP01", "2005", limits, season.head_counts);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Building the FormingSeason is timed along with the forming, as a caller would pay for both.
double seconds_of_procedure(const Season& season, const GroupLimits& limits, FormingResult& result)
{
    const auto start = std::chrono::steady_clock::now();
    result = FormingSeason(season.records, "SP01", "2005").form(limits, season.head_counts, decline);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because sorting reorders it. There must be at least one value; an even count gives
// the mean of the middle two, so 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string pairs_text(const std::array<long long, 4>& pairs)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lld/%lld/%lld/%lld", pairs[0], pairs[1], pairs[2], pairs[3]);
    return text;
}

// Pairs per prior season in the saved-groups check's own count.
std::array<long long, 4> pairs_of(const Season& season, const std::vector<long long>& group_of)
{
    // Works on a copy, so the season can be used again without groups written into it. group_of
    // must have an entry for each record in the same order; 0 means no group and is written as an
    // empty text, so {3, 0} becomes "3" and "".
    RecordList grouped = season.records;
    for (std::size_t i = 0; i < grouped.size(); ++i)
        grouped[i].set("prgp", group_of[i] ? std::to_string(group_of[i]) : "");
    return check_groups(grouped, "SP01", "2005").meeting_again;
}

}

int main(int argc, char** argv)
{
    // At least one round is run, because the medians need a value: atoi gives 0 for a text that is
    // no number, and max turns that into 1.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const GroupLimits limits{8, 16, 4};

    std::printf("1. 300 families, limits 8/16/4, five churches, %d rounds (medians per church)\n", rounds);
    std::vector<Season> churches;
    for (int seed = 1; seed <= 5; ++seed)
        churches.push_back(season_of(300, static_cast<std::uint64_t>(seed)));
    // The times are kept per church for all rounds, while each result is overwritten, so the
    // groups and pairs printed below come from the last round.
    std::vector<std::vector<double>> best_times(churches.size()), procedure_times(churches.size());
    std::vector<BestGroups> bests(churches.size());
    std::vector<FormingResult> procedures(churches.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t c = 0; c < churches.size(); ++c) {
            best_times[c].push_back(seconds_of_best(churches[c], limits, bests[c]));
            procedure_times[c].push_back(seconds_of_procedure(churches[c], limits, procedures[c]));
        }
    double slowest = 0;
    for (std::size_t c = 0; c < churches.size(); ++c) {
        // Takes the maximum over every round and church, so one slow run shows here even where the
        // medians hide it.
        slowest = std::max(slowest, *std::max_element(best_times[c].begin(), best_times[c].end()));
        std::printf("  church %zu: Find Best Groups %8.1f ms   procedure %6.2f ms   %lld groups, pairs %s\n", c + 1,
            median(best_times[c]) * 1e3, median(procedure_times[c]) * 1e3, bests[c].groups,
            pairs_text(bests[c].score.meeting_again).c_str());
    }
    std::printf("  slowest single run of Find Best Groups: %.1f ms\n", slowest * 1e3);

    std::printf("\n2. Growth, limits 8/16/4, %d rounds, medians\n", rounds);
    const std::vector<int> counts = {1000, 3000, 10000};
    std::vector<Season> large;
    // The seed follows from the size: 1,000 participants use seed 1100 and 10,000 use 10100.
    for (int count : counts)
        large.push_back(season_of(count, static_cast<std::uint64_t>(100 + count)));
    std::vector<std::vector<double>> large_best(large.size()), large_procedure(large.size());
    // One result of each kind serves all sizes, since this section prints only times.
    BestGroups best;
    FormingResult procedure;
    for (int round = 0; round < rounds; ++round)
        for (std::size_t s = 0; s < large.size(); ++s) {
            large_best[s].push_back(seconds_of_best(large[s], limits, best));
            large_procedure[s].push_back(seconds_of_procedure(large[s], limits, procedure));
        }
    // The time per participant at 1,000 is the unit for the other sizes, so the first row shows
    // 1.00.
    const double first_per = median(large_best[0]) / counts[0];
    for (std::size_t s = 0; s < large.size(); ++s) {
        const double per = median(large_best[s]) / counts[s];
        // The log n ratio is what the factor before it would be if the time grew as n log n: for
        // 10,000 participants log 10000 / log 1000 is 1.33, for 3,000 it is 1.16. A factor well
        // above it means steeper growth.
        std::printf("  %6d participants: Find Best Groups %9.1f ms (%6.1f us each, %.2f x the 1,000's; log n "
                    "ratio %.2f)   procedure %7.2f ms\n",
            counts[s], median(large_best[s]) * 1e3, per * 1e6, per / first_per,
            std::log(double(counts[s])) / std::log(double(counts[0])), median(large_procedure[s]) * 1e3);
    }

    std::printf("\n3. Pairs meeting again, prior seasons 1/2/3/4, limits 8/16/4\n");
    std::printf("  %-9s %-5s %-34s %-s\n", "families", "seed", "procedure", "Find Best Groups");
    for (int families : {40, 60, 80, 120, 200, 300})
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const Season church = season_of(families, seed);
            std::string procedure_text;
            // Counts down and stops at the first run that completes, which makes it the highest
            // look-back that works. The other two limits stay at 8 and 16.
            for (long long look_back = 4; look_back >= 0; --look_back) {
                const FormingResult run = FormingSeason(church.records, "SP01", "2005")
                                              .form({8, 16, look_back}, church.head_counts, decline);
                // Any other end counts as a stall, and the next lower look-back is tried.
                if (run.end != FormingEnd::Declined)
                    continue;
                // Both columns are counted by pairs_of over all the prior seasons, so a run with a
                // lower look-back is still measured against the same history.
                procedure_text = pairs_text(pairs_of(church, run.group_of))
                    + (look_back == 4 ? "" : " (stalls at 4, completes at " + std::to_string(look_back) + ")");
                break;
            }
            // Still empty only if no look-back completed, since pairs_text always gives at least
            // the slashes.
            if (procedure_text.empty())
                procedure_text = "stalls at every look-back";
            // Runs with look-back 4 even where the procedure's column comes from a lower one.
            const BestGroups found = find_best_groups_of(church.records, "SP01", "2005", limits, church.head_counts);
            std::printf("  %-9d %-5llu %-34s %s\n", families, static_cast<unsigned long long>(seed),
                procedure_text.c_str(), pairs_text(pairs_of(church, found.group_of)).c_str());
        }
    return 0;
}
