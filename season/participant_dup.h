#pragma once

#include "app/record.h"

#include <string>

// "True" when the list holds a participant of this administrator, sponsor, season and
// family sort name, otherwise "False".
std::string check_participant_dup(const std::string& admin_id, const std::string& sponsor_id,
    const std::string& season_id, const std::string& sort_name, const RecordList& participants);
