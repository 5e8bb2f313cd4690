// Start-up to the first frame: Velmora's login screen beside two bare Qt windows, an empty
// one and one showing a label and an entry in the theme's font (the font system's first use
// is common to every window with text). Each probe is started as its own process offscreen;
// its time runs from the start of the process to the moment its first frame has been drawn,
// when the probe writes the clock and leaves without any clean-up. Each round starts every
// probe once, in an order that turns from round to round, and the medians over the rounds
// are reported with Velmora's ratio to each yardstick.
//
//     startup_bench [ROUNDS [PROBE...]]     (default 31 rounds; further probe programs, such
//                                            as an earlier build's Velmora probe, run beside)
#include "bench/support/child_process.h"
#include "bench/support/median.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Milliseconds from starting the probe to its first frame.
double first_frame_ms(const std::string& path)
{
    const ChildRun run = run_child({path});
    if (run.output.empty())
        throw std::runtime_error(path + " did not show its first frame");
    const auto started = std::chrono::duration_cast<std::chrono::nanoseconds>(run.started.time_since_epoch());
    return static_cast<double>(std::stoll(run.output) - started.count()) / 1e6;
}

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::string folder = PROBE_DIR;
    std::vector<std::string> probes = {folder + "/startup_probe_velmora", folder + "/startup_probe_bare_text",
        folder + "/startup_probe_bare"};
    for (int i = 2; i < argc; ++i)
        probes.emplace_back(argv[i]);

    // One unmeasured start of each, so no probe pays for the disk cache alone.
    for (const std::string& probe : probes)
        first_frame_ms(probe);
    std::vector<std::vector<double>> times(probes.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const std::size_t p = (i + static_cast<std::size_t>(round)) % probes.size();
            times[p].push_back(first_frame_ms(probes[p]));
        }

    std::printf("first frame, %d rounds, medians\n", rounds);
    std::vector<double> medians;
    for (std::size_t p = 0; p < probes.size(); ++p) {
        medians.push_back(median(times[p]));
        const auto [fastest, slowest] = std::minmax_element(times[p].begin(), times[p].end());
        std::printf("%-40s %8.2f ms   (fastest %.2f, slowest %.2f)\n",
            probes[p].substr(probes[p].find_last_of('/') + 1).c_str(), medians[p], *fastest, *slowest);
    }
    std::printf("Velmora / bare text window  %.2f\n", medians[0] / medians[1]);
    std::printf("Velmora / bare empty window %.2f\n", medians[0] / medians[2]);
    for (std::size_t p = 3; p < probes.size(); ++p)
        std::printf("%s / bare text window %.2f\n", probes[p].c_str(), medians[p] / medians[1]);
    return 0;
}
