#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

extern char** environ;

namespace {

// Runs one probe program offscreen from process start to its exit.
void run_probe(const std::string& name)
{
    const std::string path = std::string(PROBE_DIR) + "/" + name;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + path);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(path + " did not show its window");
}

void BM_StartupBareQtWindow(benchmark::State& state)
{
    for (auto _ : state)
        run_probe("startup_probe_bare");
}

// Not the yardstick, but it shows how much of the gap is the font system's first use.
void BM_StartupBareWindowWithText(benchmark::State& state)
{
    for (auto _ : state)
        run_probe("startup_probe_bare_text");
}

void BM_StartupVelmoraLoginScreen(benchmark::State& state)
{
    for (auto _ : state)
        run_probe("startup_probe_velmora");
}

}

BENCHMARK(BM_StartupBareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_StartupBareWindowWithText)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_StartupVelmoraLoginScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
