/*
 * Builds the rows, columns and titles of the name and group rosters from a season's participants.
 * Each roster selects and orders the participants in its own way, looks up each one's family and
 * passes both to append_family(), which writes the person rows and counts them. The rosters differ
 * in their order, in where blank rows go and in whether kid rows show the group. A participant
 * whose family is not found adds no person rows.
 */
#include "reports/participant_rosters.h"

#include "app/conversions.h"
#include "app/record_order.h"
#include "app/utf8_text.h"

#include <algorithm>

namespace {

// The order must match the three lists in roster_columns() entry by entry; ColumnCount sizes the
// rows, blank ones included.
enum Column { Name, Email, Phone, SortName, Prior1, Prior2, Prior3, Prior4, SeasonGroup, ColumnCount };

// The rosters share their headings and all offsets but the last, which is 651 for the name roster
// and 650 for the group roster.
TableColumns roster_columns(int season_group_offset)
{
    return TableColumns{
        {"Member_Name", "Member_eMail", "Member_Phone", "Sort_Name", "Prior 1", "Prior 2", "Prior 3", "Prior 4",
            "Season_Group"},
        {0, 110, 280, 380, 450, 500, 550, 600, season_group_offset},
        {0, 0, 10, 0, 15, 15, 15, 15, 15},
    };
}

bool of_season(const Record& participant, const RosterSeason& season)
{
    return participant.get("prsp") == season.sponsor_id && participant.get("prse") == season.season_id;
}

// Appends the family's adult rows and, when the season has kids, its kid rows; the first
// adult row carries the sort name, the prior groups and the group text.
void append_family(RosterRows& roster, const Record& participant, const Record& family, const FamilyIndex& families,
    const RosterSeason& season, std::string_view group_text, bool group_on_kid_rows)
{
    const std::string_view grouping = family.get("mfgc");
    const bool youth = !is_adult_grouping(grouping);
    bool first = true;
    for (const FamilyAdult& adult : FamilyIndex::adults_of(family)) {
        TableRow row(ColumnCount);
        row[Name] = adult.name;
        // The e-mail column does double duty: adults of a youth family show the grouping code
        // there instead of an address, and kid rows below show a status such as "Active Kid".
        row[Email] = youth ? grouping : adult.email;
        row[Phone] = adult.phone;
        if (first) {
            row[SortName] = family.get("mfsn");
            row[Prior1] = participant.get("prp1");
            row[Prior2] = participant.get("prp2");
            row[Prior3] = participant.get("prp3");
            row[Prior4] = participant.get("prp4");
            row[SeasonGroup] = group_text;
            first = false;
        }
        roster.rows.push_back(std::move(row));
        ++roster.individuals;
    }
    if (!composition_includes_kids(season.composition))
        return;
    const std::string kid_status = std::string(family.get("mfas")) + " Kid";
    for (const std::string& kid : families.kid_names(family)) {
        TableRow row(ColumnCount);
        row[Name] = kid;
        row[Email] = kid_status;
        // The group roster repeats the group on each kid row; the name roster leaves it on the
        // first adult row alone.
        if (group_on_kid_rows)
            row[SeasonGroup] = group_text;
        roster.rows.push_back(std::move(row));
        ++roster.individuals;
    }
}

}

TableColumns name_roster_columns() { return roster_columns(651); }
TableColumns group_roster_columns() { return roster_columns(650); }

std::string padded_group(std::string_view group)
{
    // Four characters, not bytes: a group in other digits than 0 to 9 is as wide in blanks.
    std::size_t characters = 0;
    for (std::string_view rest = group; !rest.empty() && characters < 4; ++characters)
        rest.remove_prefix(first_character(rest).length);
    std::string padded(group);
    // The count stops at four, so the subtraction cannot go below zero: "7" gets three blanks in
    // front, "12" gets two, and a group of four or more characters stays as it is.
    padded.insert(0, 4 - characters, ' ');
    return padded;
}

std::string roster_title(std::string_view kind, std::string_view season_id)
{
    return " Participant " + std::string(kind) + " Roster for the " + std::string(season_id) + " Season";
}

RosterRows name_roster_rows(const RecordList& participants, const FamilyIndex& families, const RosterSeason& season)
{
    RecordList chosen;
    for (const Record& participant : participants)
        if (of_season(participant, season))
            chosen.push_back(participant);
    // Only the copies are sorted; the caller's list keeps its order.
    sort_participants(chosen);
    RosterRows roster;
    for (const Record& participant : chosen) {
        const Record* family = families.family_of(participant);
        if (!family)
            continue;
        append_family(roster, participant, *family, families, season, participant.get("prgp"), false);
        // A blank row follows each family, the last one included.
        roster.rows.emplace_back(ColumnCount);
    }
    return roster;
}

RosterRows group_roster_rows(const RecordList& participants, const FamilyIndex& families, const RosterSeason& season)
{
    // Points to the caller's record instead of copying it, so the participants list must stay
    // unchanged while these are in use. Keeping the number here converts the group once per
    // record, not at each comparison.
    struct Grouped {
        const Record* participant;
        long long group;
    };
    std::vector<Grouped> grouped;
    // Participants with an empty group are left out of this roster.
    for (const Record& participant : participants)
        if (of_season(participant, season) && !participant.get("prgp").empty())
            grouped.push_back({&participant, safe_int(participant.get("prgp"))});
    // Orders by prad, then by group as a number, then by prsn. As numbers 2 comes before 10, which
    // a text comparison would reverse. Entries equal in all three keep their order from the
    // participants list, because the sort is stable.
    std::stable_sort(grouped.begin(), grouped.end(), [](const Grouped& a, const Grouped& b) {
        const Record& x = *a.participant;
        const Record& y = *b.participant;
        if (const int c = x.get("prad").compare(y.get("prad")))
            return c < 0;
        if (a.group != b.group)
            return a.group < b.group;
        return x.get("prsn") < y.get("prsn");
    });

    RosterRows roster;
    // Empty until the first entry has been handled, so a first group numbered 0 is not confused
    // with having no previous group.
    std::optional<long long> previous_group;
    for (const Grouped& entry : grouped) {
        // A blank row between groups; none before the first group's rows.
        if (previous_group && *previous_group != entry.group && !roster.rows.empty())
            roster.rows.emplace_back(ColumnCount);
        previous_group = entry.group;
        if (const Record* family = families.family_of(*entry.participant))
            append_family(roster, *entry.participant, *family, families, season,
                padded_group(entry.participant->get("prgp")), true);
    }
    return roster;
}
