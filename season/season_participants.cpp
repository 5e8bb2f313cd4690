/*
 * Builds and removes the participant records of one season. The composition code decides whether
 * youth families are taken and whether kids' names count; each member family is then filtered,
 * counted and turned into a new record. Making records leaves its input lists alone, while the
 * purge changes the list it is given.
 */
#include "season/season_participants.h"

#include "app/record_order.h"
#include "season/participant_records.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

int composition_code(std::string_view composition)
{
    static constexpr std::array<std::string_view, 4> compositions = {
        "Adults Only", "Adults & Kids", "Adults & Youth", "Adults, Kids & Youth"};
    const auto found = std::find(compositions.begin(), compositions.end(), composition);
    // Position plus one: "Adults & Youth" is at index 2 and gives 3. The match is exact, so a
    // difference in case or spacing gives 0.
    return found == compositions.end() ? 0 : int(found - compositions.begin()) + 1;
}

bool composition_counts_kids(int code) { return code == 2 || code == 4; }

bool composition_takes_youth(int code) { return code == 3 || code == 4; }

bool is_adult_family(const Record& family)
{
    const std::string_view code = family.get("mfgc");
    return code == "Routine" || code == "Leadership";
}

std::size_t purge_season_participants(RecordList& participants, const std::string& admin_id,
    const std::string& sponsor_id, const std::string& season_id)
{
    const std::size_t before = participants.size();
    std::erase_if(participants, [&](const Record& participant) {
        return participant.get("prad") == admin_id && participant.get("prsp") == sponsor_id
            && participant.get("prse") == season_id;
    });
    // Sorted even when nothing was removed, so the caller gets the list in file order either way.
    sort_participants(participants);
    return before - participants.size();
}

namespace {

// The first kids record of each of the sponsor's sort names, so that each family's lookup
// finds the same record a scan in file order would.
std::unordered_map<std::string_view, const Record*> first_kids_by_sort_name(
    const RecordList& kids, const std::string& sponsor_id)
{
    // Holds pointers into kids, so it is usable only while that list lives and stays unchanged.
    std::unordered_map<std::string_view, const Record*> first;
    first.reserve(kids.size());
    for (const Record& record : kids)
        if (record.get("kdsp") == sponsor_id)
            first.try_emplace(record.get("kdsn"), &record);
    return first;
}

}

SeasonParticipants make_season_participants(const RecordList& members, const RecordList& kids,
    const SeasonOfParticipants& season)
{
    const bool counts_kids = composition_counts_kids(season.composition);
    const bool takes_youth = composition_takes_youth(season.composition);
    const auto kids_of = counts_kids ? first_kids_by_sort_name(kids, season.sponsor_id)
                                     : std::unordered_map<std::string_view, const Record*>{};
    SeasonParticipants made;
    for (const Record& family : members) {
        if (family.get("mfad") != season.admin_id || family.get("mfsp") != season.sponsor_id)
            continue;
        // Tested before the youth check, so an inactive youth family is counted here even when the
        // season takes no youth.
        if (family.get("mfas") != "Active") {
            ++made.inactive;
            continue;
        }
        const bool adult = is_adult_family(family);
        if (!adult && !takes_youth)
            continue;
        // Two adult names plus a kids record with three names give 5; where kids are not counted
        // or no record matches, the count stays 2.
        int count = family_adult_count(family);
        if (counts_kids && family.get("mfkd") == "Yes") {
            const auto found = kids_of.find(family.get("mfsn"));
            if (found != kids_of.end())
                count += kid_name_count(*found->second);
        }
        // Reached only by families that are taken, so adults plus youth equals the number of
        // records made.
        if (adult)
            ++made.adults;
        else
            ++made.youth;
        made.records.push_back(new_participant_record({.admin_id = season.admin_id,
            .sponsor_id = season.sponsor_id,
            .season_id = season.season_id,
            .sort_name = std::string(family.get("mfsn")),
            .grouping_code = std::string(family.get("mfgc")),
            .random_number = "",
            .group = "",
            .family_count = count,
            .today = season.today}));
    }
    return made;
}
