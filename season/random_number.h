#pragma once

#include "app/record.h"

#include <functional>
#include <random>
#include <string>
#include <string_view>

// A participant's random number: a whole number drawn uniformly from 100000 to 999999, as
// six digits.
std::string draw_random_number(std::mt19937_64& generator);

// Gives every participant of the sponsor's season a new number of its own, in list order;
// the other records and every other value stay as they are. Answers how many were drawn.
int randomize_season_participants(RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, std::mt19937_64& generator);

// Saves a whole record list as the file of its kind ("SE", "PR") of the administrator.
using SaveRecordFile = std::function<void(std::string_view kind_prefix, const RecordList& records)>;

// Saves the lists of a Randomize run, the participants first, so that an interruption
// between the two saves never leaves the season's randomized date stamped over participants
// without numbers.
void save_randomized_season(const RecordList& participants, const RecordList& seasons, const SaveRecordFile& save);
