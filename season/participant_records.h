#pragma once

#include "app/record.h"

#include <string>

// The members a family brings to its dinner group, counted as the participant record's
// family count: the first adult, plus one for each of the 2nd and 3rd names filled.
int family_adult_count(const Record& family);

// The kid names filled in a kids record, kdnm1 to kdnm8.
int kid_name_count(const Record& kids);

// The family count that Add on the participant screen stores: the adults, plus the kids of
// every kids record filed under the sponsor and sort name, whatever the season's group
// composition and the family's Kids flag.
int hand_added_family_count(const Record& family, const RecordList& kids, const std::string& sponsor_id);

struct ParticipantFields {
    std::string admin_id;
    std::string sponsor_id;
    std::string season_id;
    std::string sort_name;
    std::string grouping_code;
    std::string random_number;
    std::string group;
    int family_count = 0;
    std::string today;
};

// A participant record with its keys in the stored order; the prior-season groups empty.
Record new_participant_record(const ParticipantFields& fields);
