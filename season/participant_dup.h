#pragma once

#include "app/record.h"

#include <string>
#include <string_view>

// "True" when the list holds a participant of this administrator, sponsor, season and
// family sort name, otherwise "False".
std::string check_participant_dup(std::string_view admin_id, std::string_view sponsor_id,
    std::string_view season_id, std::string_view sort_name, const RecordList& participants);
