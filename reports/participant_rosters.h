#pragma once

#include "app/record.h"
#include "reports/report_families.h"
#include "reports/table_layout.h"

#include <string>
#include <string_view>
#include <vector>

// The rows of the two participant rosters and the persons they list.
struct RosterRows {
    std::vector<TableRow> rows;
    int individuals = 0;  // adult rows and kid rows
};

// Which participants a roster lists, and the composition that decides on kid rows.
struct RosterSeason {
    std::string_view sponsor_id;
    std::string_view season_id;
    std::string_view composition;
};

// The nine columns: names, e-mail, phone, sort name, four prior groups and the season's
// group, whose offset is 651 on the name roster and 650 on the group roster.
TableColumns name_roster_columns();
TableColumns group_roster_columns();

// Every participant of the season in family sort-name order, with or without a group: each
// family's adults, then its kids when the composition has kids, then one blank row.
RosterRows name_roster_rows(const RecordList& participants, const FamilyIndex& families, const RosterSeason& season);

// The grouped participants of the season by group number, then sort name: each family's
// adults and kids (those with the group's number), one blank row between groups.
RosterRows group_roster_rows(const RecordList& participants, const FamilyIndex& families, const RosterSeason& season);

// A group text padded with leading blanks to 4 characters, as the group roster shows it.
std::string padded_group(std::string_view group);

// Title 2 of the rosters: " Participant <kind> Roster for the <season ID> Season".
std::string roster_title(std::string_view kind, std::string_view season_id);
