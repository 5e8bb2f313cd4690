#pragma once

#include "season/class_grouping.h"

#include <optional>

// An exhaustive search, for classes of a few dozen families at most: a grouping of the class
// within the limits that is strictly better than the one given (fewer groups, or as many with
// a smaller cost), or none when no such grouping exists. Families go into the groups one by
// one, a new group only as the first empty one; a branch is cut when its pairs and its persons
// squared, with the persons still to come spread as evenly as can be, are no better.
std::optional<ClassGrouping> better_grouping(const ClassProblem& problem, const ClassGrouping& given);
