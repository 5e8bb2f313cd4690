#pragma once

#include "season/class_grouping.h"

#include <cstdint>

// A plain simulated annealing of Find Best Groups' cost, slow and simple, kept as a yardstick:
// random moves and swaps from the fewest-groups packing, the cost weighted so that one pair
// meeting again in an earlier-looked season outweighs everything after it, cooled from about
// one such pair down to one person squared. Returns the best grouping met.
ClassGrouping anneal_grouping(const ClassProblem& problem, std::uint64_t seed, long long steps);

// The best of several annealings with the seeds 1, 2, ...
ClassGrouping best_annealing(const ClassProblem& problem, int starts, long long steps);
