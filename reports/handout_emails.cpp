/*
 * Picks the families of a season that can be sent their handout and words the message for each.
 * The first function reduces participants and members to small entry records, using the caller's
 * lookup to find the files; the second turns one such entry into the texts shown, so the wording
 * is made only when needed.
 */
#include "reports/handout_emails.h"

#include "app/record_order.h"
#include "reports/report_families.h"

namespace {

// The text up to the first blank.
std::string first_word(std::string_view name)
{
    // A name without a blank gives npos, and substr then takes the whole name.
    const std::size_t blank = name.find_first_of(" \t");
    return std::string(name.substr(0, blank));
}

}

RecordList handout_email_entries(const RecordList& participants, const RecordList& members,
    std::string_view sponsor_id, std::string_view season_id, const HandoutFileLookup& handout_file)
{
    RecordList sorted = participants;
    sort_records(sorted, {"prad", "prsp", "prse", "prgp"});
    // Only adults are looked at here, so the index is given an empty list of kids.
    const RecordList no_kids;
    const FamilyIndex families(members, no_kids);
    RecordList entries;
    for (const Record& participant : sorted) {
        if (participant.get("prsp") != sponsor_id || participant.get("prse") != season_id)
            continue;
        const Record* family = families.family_of(participant);
        if (!family)
            continue;
        const char* const adults[3][2] = {{"mfnm1", "mfem1"}, {"mfnm2", "mfem2"}, {"mfnm3", "mfem3"}};
        const char* const* chosen = nullptr;
        for (const auto& adult : adults) {
            // Name and e-mail must belong to the same adult: a first adult without an e-mail is
            // passed over, and the greeting then names the second.
            if (!family->get(adult[0]).empty() && !family->get(adult[1]).empty()) {
                chosen = adult;
                break;
            }
        }
        if (!chosen)
            continue;
        const std::string_view group = participant.get("prgp");
        // Asked per family, not per group, so two families in group 3 give two entries with the
        // same path.
        const std::optional<std::string> path = handout_file(group);
        if (!path)
            continue;
        entries.push_back(Record{{"empn", first_word(family->get(chosen[0]))}, {"empe", family->get(chosen[1])},
            {"empg", group}, {"emph", *path}});
    }
    return entries;
}

HandoutEmail handout_email(const Record& entry, std::string_view season_name)
{
    return HandoutEmail{std::string(entry.get("empe")),
        std::string(season_name) + " participant handout for group " + std::string(entry.get("empg")),
        std::string(entry.get("empn")) + ", thank you for joining. Attached is your participant handout.",
        std::string(entry.get("emph"))};
}
