/*
 * Scans the participant list, stopping at the first record whose four key fields all equal the
 * given values, and answers in text; an empty list gives "False".
 */
#include "season/participant_dup.h"

#include <algorithm>

std::string check_participant_dup(std::string_view admin_id, std::string_view sponsor_id,
    std::string_view season_id, std::string_view sort_name, const RecordList& participants)
{
    const bool found = std::any_of(participants.begin(), participants.end(), [&](const Record& participant) {
        return participant.get("prad") == admin_id && participant.get("prsp") == sponsor_id
            && participant.get("prse") == season_id && participant.get("prsn") == sort_name;
    });
    return found ? "True" : "False";
}
