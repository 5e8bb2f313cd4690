/*
 * Links a season to the groups its families had in the sponsor's other seasons. The first function
 * picks up to four season numbers, and the second uses them to copy old group values into the
 * current participants. Both work on one list that holds the seasons together.
 */
#include "season/prior_groups.h"

#include "app/conversions.h"
#include "app/record_order.h"

#include <map>
#include <utility>

PriorSeasons find_prior_seasons(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id)
{
    RecordList others;
    for (const Record& participant : participants)
        if (participant.get("prsp") == sponsor_id && participant.get("prse") != season_id)
            others.push_back(participant);
    sort_records(others, {"prad", "prsp", "prse", "prsn"});
    PriorSeasons slots{};
    for (const Record& participant : others) {
        const long long number = safe_int(participant.get("prse"));
        // Strictly greater, so repeated records of one season enter once: IDs 3, 5, 5, 7 end as
        // {7, 5, 3, 0}.
        if (number > slots[0])
            slots = {number, slots[0], slots[1], slots[2]};
    }
    return slots;
}

void post_prior_groups(RecordList& participants, const std::string& sponsor_id, const std::string& season_id,
    const PriorSeasons& prior_seasons)
{
    // For each family and season of the sponsor, the record that counts: the greatest owner,
    // and among equal owners the last in the list.
    std::map<std::pair<std::string, std::string>, std::size_t> counting;
    for (std::size_t i = 0; i < participants.size(); ++i) {
        const Record& participant = participants[i];
        if (participant.get("prsp") != sponsor_id)
            continue;
        auto [place, fresh] = counting.try_emplace({std::string(participant.get("prsn")), std::string(participant.get("prse"))}, i);
        // With <=, a later record of an equal owner wins: owners A, B, B at indexes 0, 1, 2 leave
        // index 2.
        if (!fresh && participants[place->second].get("prad") <= participant.get("prad"))
            place->second = i;
    }
    static const char* const prior_keys[4] = {"prp1", "prp2", "prp3", "prp4"};
    for (Record& participant : participants) {
        if (participant.get("prsp") != sponsor_id || participant.get("prse") != season_id)
            continue;
        for (int k = 0; k < 4; ++k) {
            std::string group;
            // An unused slot, or a family with no record in that season, writes an empty string,
            // so a value from an earlier posting does not linger.
            if (prior_seasons[k] != 0) {
                const auto found = counting.find({std::string(participant.get("prsn")), std::to_string(prior_seasons[k])});
                if (found != counting.end())
                    group = participants[found->second].get("prgp");
            }
            participant.set(prior_keys[k], std::move(group));
        }
        // Emptied in the same pass as the lookups, which relies on the slots naming seasons other
        // than this one.
        participant.set("prgp", std::string());
    }
}
