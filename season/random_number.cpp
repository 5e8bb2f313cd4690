/*
 * Draws six-digit numbers for one season's participants and saves the lists through a callback, so
 * the choice of file stays with the caller.
 */
#include "season/random_number.h"

std::string draw_random_number(std::mt19937_64& generator)
{
    // Both bounds are inclusive and have six digits, so the text never needs leading zeros.
    std::uniform_int_distribution<int> six_digits(100000, 999999);
    return std::to_string(six_digits(generator));
}

int randomize_season_participants(RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id, std::mt19937_64& generator)
{
    int drawn = 0;
    for (Record& participant : participants) {
        if (participant.get("prsp") != sponsor_id || participant.get("prse") != season_id)
            continue;
        participant.set("prrn", draw_random_number(generator));
        ++drawn;
    }
    return drawn;
}

void save_randomized_season(const RecordList& participants, const RecordList& seasons, const SaveRecordFile& save)
{
    save("PR", participants);
    save("SE", seasons);
}
