#pragma once

#include "app/record.h"

#include <random>
#include <string>

// A participant's random number: a whole number drawn uniformly from 100000 to 999999, as
// six digits.
std::string draw_random_number(std::mt19937_64& generator);

// Gives every participant of the sponsor's season a new number of its own, in list order;
// the other records and every other value stay as they are. Answers how many were drawn.
int randomize_season_participants(RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, std::mt19937_64& generator);
