#pragma once

#include "app/record.h"

#include <string>
#include <string_view>

// What the season screen types for a new season, with the owner and the login date.
struct SeasonFields {
    std::string admin_id;
    std::string sponsor_id;
    std::string season_id;
    std::string status;
    std::string name;
    std::string leader;
    std::string phone;
    std::string email;
    std::string composition;
    std::string today;
    std::string kickoff;
};

// A new season record in its stored key order, with the default handout texts.
Record new_season_record(const SeasonFields& fields);

// Whether season ID a is less than b as whole numbers (leading zeros do not count, and
// IDs of any length compare correctly).
bool season_number_less(std::string_view a, std::string_view b);

enum class SeasonAddRefusal { none, duplicate, not_ascending };

// Why the stored list cannot take the new season: the same sponsor and season ID stored
// already (compared as text), or a season number less than that of the sponsor's last
// season in file order.
SeasonAddRefusal season_add_refusal(const RecordList& seasons, const Record& season);
