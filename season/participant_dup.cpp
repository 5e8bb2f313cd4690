#include "season/participant_dup.h"

#include <algorithm>

std::string check_participant_dup(const std::string& admin_id, const std::string& sponsor_id,
    const std::string& season_id, const std::string& sort_name, const RecordList& participants)
{
    const bool found = std::any_of(participants.begin(), participants.end(), [&](const Record& participant) {
        return participant.get("prad") == admin_id && participant.get("prsp") == sponsor_id
            && participant.get("prse") == season_id && participant.get("prsn") == sort_name;
    });
    return found ? "True" : "False";
}
