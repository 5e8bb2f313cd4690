// The group forming on generated seasons of 1,000 and 10,000 participants (Max Families 8,
// Max Group Size 16, Look Back Seasons 4, four seasons of history), the fast forming beside
// the procedure as written, interleaved in one run: each round times every variant and size
// once, and the medians over the rounds are reported with t(10,000) / t(1,000).
//
//     group_forming_bench [ROUNDS]      (default 7)
#include "season/group_forming.h"
#include "tests/season/group_forming_transcription.h"

#include "bench/support/generated_season.h"
#include "bench/support/median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Variant {
    const char* name;
    bool fast;
};

struct Season {
    int participant_count;
    RecordList participants;
    HeadCounts head_counts;
};

// One timed run; answers yes to the end question and no to a progress question.
double seconds_of(const Variant& variant, const Season& season, FormingResult& result)
{
    const GroupLimits limits{8, 16, 4};
    const FormingQuestion ask = [](const std::string& title, const std::string&) {
        return title == END_QUESTION_TITLE;
    };
    RecordList participants = season.participants;
    const auto start = std::chrono::steady_clock::now();
    result = variant.fast ? form_groups(participants, "SP01", "2005", limits, season.head_counts, ask)
                          : form_groups_as_written(participants, "SP01", "2005", limits, season.head_counts, ask);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const char* end_name(FormingEnd end)
{
    switch (end) {
    case FormingEnd::Formed:
        return "formed";
    case FormingEnd::Declined:
        return "declined";
    case FormingEnd::Incomplete:
        return "incomplete";
    }
    return "";
}

}

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const Variant variants[] = {{"fast forming", true}, {"as written", false}};
    std::vector<Season> seasons;
    for (int count : {1000, 10000}) {
        Season season{count, generated_season({count, static_cast<std::uint64_t>(1 + count), {1, 1, 2, 2, 2, 2, 2, 2, 2, 3}, 2}), {}};
        season.head_counts = count_heads(season.participants, "SP01", "2005", "Adults & Youth");
        seasons.push_back(std::move(season));
    }

    std::vector<std::vector<double>> times(4);
    std::vector<FormingResult> results(4);
    for (int round = 0; round < rounds; ++round)
        for (int v = 0; v < 2; ++v)
            for (int s = 0; s < 2; ++s)
                times[v * 2 + s].push_back(seconds_of(variants[v], seasons[s], results[v * 2 + s]));

    std::printf("%d rounds, medians\n", rounds);
    for (int v = 0; v < 2; ++v) {
        const double small = median(times[v * 2]);
        const double large = median(times[v * 2 + 1]);
        std::printf("%-13s t(1,000) = %10.3f ms   t(10,000) = %10.3f ms   ratio %6.1f\n", variants[v].name,
            small * 1e3, large * 1e3, large / small);
    }
    for (int s = 0; s < 2; ++s) {
        const FormingResult& fast = results[s];
        const FormingResult& written = results[2 + s];
        std::printf("%6d participants: %s, %lld groups, %lld placed; identical to the procedure as written: %s\n",
            seasons[s].participant_count, end_name(fast.end), fast.groups, fast.placed,
            fast.group_of == written.group_of && fast.end == written.end ? "yes" : "NO");
    }
    return 0;
}
