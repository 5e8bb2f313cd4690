// The advice after a failed run on generated churches of 300 families with four seasons of
// history (family sizes 1 to 5, one in twelve a Leadership family), typed limits Max Families
// 8, Max Group Size 16, Look Back Seasons 4. Each round times the advice for every season
// whose run with the typed limits fails, and for one season in which no allowed limits place
// everyone (a family of 17), the longest search there is. Medians and the slowest are shown.
//
//     group_advice_bench [ROUNDS]      (default 5)
#include "bench/support/generated_season.h"
#include "season/group_advice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int FAMILIES = 300;
constexpr int SEASONS = 20;
const GroupLimits typed{8, 16, 4};

struct Church {
    RecordList participants;
    HeadCounts head_counts;
};

Church church(std::uint64_t seed, bool with_giant)
{
    Church made{generated_season({FAMILIES, seed, {1, 2, 2, 2, 2, 3, 3, 4, 4, 5}, 8}), {}};
    if (with_giant)
        made.participants.front().set("prfn", "17");
    made.head_counts = count_heads(made.participants, "SP01", "2005", "Adults & Youth");
    return made;
}

bool fails_as_typed(const Church& season)
{
    return FormingSeason(season.participants, "SP01", "2005")
               .form(typed, season.head_counts, [](const std::string&, const std::string&) { return false; })
               .end != FormingEnd::Declined;
}

double seconds_of(const Church& season, LimitsAdvice& advice)
{
    const auto start = std::chrono::steady_clock::now();
    advice = advise_limits(season.participants, "SP01", "2005", typed, season.head_counts);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<Church> failing;
    for (int seed = 1; seed <= SEASONS; ++seed) {
        Church season = church(static_cast<std::uint64_t>(seed), false);
        if (fails_as_typed(season))
            failing.push_back(std::move(season));
    }
    const Church hopeless = church(99, true);

    std::vector<double> advice_times, hopeless_times;
    std::vector<LimitsAdvice> advice(failing.size());
    LimitsAdvice hopeless_advice;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < failing.size(); ++i)
            advice_times.push_back(seconds_of(failing[i], advice[i]));
        hopeless_times.push_back(seconds_of(hopeless, hopeless_advice));
    }

    std::printf("%zu of %d generated seasons of %d families fail with the typed limits; %d rounds\n", failing.size(),
        SEASONS, FAMILIES, rounds);
    std::printf("advice: median %.1f ms, slowest %.1f ms\n", median(advice_times) * 1e3,
        *std::max_element(advice_times.begin(), advice_times.end()) * 1e3);
    std::printf("no limits place everyone: median %.1f ms, slowest %.1f ms\n", median(hopeless_times) * 1e3,
        *std::max_element(hopeless_times.begin(), hopeless_times.end()) * 1e3);
    for (std::size_t i = 0; i < failing.size() && i < 5; ++i)
        std::printf("  %s\n", advice[i].text.c_str());
    std::printf("  %s\n", hopeless_advice.text.c_str());
    return 0;
}
