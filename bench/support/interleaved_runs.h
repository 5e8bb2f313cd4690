#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Unless the command line says otherwise: repeated runs, interleaved at random and reported as
// median and spread, so a busy moment of the machine falls on every side alike.
inline void initialize_interleaved_runs(int argc, char** argv, int repetitions)
{
    static std::string repeat;
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static std::vector<char*> arguments;
    repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    arguments.assign(argv, argv + argc);
    if (argc == 1)
        arguments.insert(arguments.end(), {repeat.data(), interleave, aggregates});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}
