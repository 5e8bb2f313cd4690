#pragma once

#include "app/record.h"

#include <cstddef>
#include <string>
#include <string_view>

// A season's group composition by its code: 1 "Adults Only", 2 "Adults & Kids",
// 3 "Adults & Youth", 4 "Adults, Kids & Youth"; 0 for any other value.
int composition_code(std::string_view composition);
bool composition_counts_kids(int code);
bool composition_takes_youth(int code);

// "Routine" and "Leadership" families are adults; every other grouping code marks youth.
bool is_adult_family(const Record& family);

// Removes the administrator's participants of the sponsor's season and sorts the rest into
// the participant file's order; answers how many went.
std::size_t purge_season_participants(RecordList& participants, const std::string& admin_id,
    const std::string& sponsor_id, const std::string& season_id);

struct SeasonParticipants {
    RecordList records;  // one per family taken, in member file order
    int inactive = 0;    // the sponsor's families not in "Active" status
    int adults = 0;
    int youth = 0;
};

struct SeasonOfParticipants {
    std::string admin_id;
    std::string sponsor_id;
    std::string season_id;
    int composition = 0;  // composition_code of the season
    std::string today;
};

// The participants made from the administrator's active member families of the sponsor.
// Youth families take part only where the composition takes youth. Where it counts kids,
// a family whose Kids flag is "Yes" adds the names of the first kids record filed under its
// sort name; `kids` is not read otherwise.
SeasonParticipants make_season_participants(const RecordList& members, const RecordList& kids,
    const SeasonOfParticipants& season);
