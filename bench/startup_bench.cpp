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
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonic_nanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Milliseconds from starting the probe to its first frame.
double first_frame_ms(const std::string& path)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const long long started = monotonic_nanoseconds();
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    std::string output;
    char buffer[64];
    for (ssize_t n; spawned == 0 && (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipe_ends[0]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + path);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
        throw std::runtime_error(path + " did not show its first frame");
    return static_cast<double>(std::stoll(output) - started) / 1e6;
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
