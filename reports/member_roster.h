#pragma once

#include "app/record.h"
#include "reports/table_layout.h"

#include <string_view>

// The member roster's rows and counts.
struct MemberRoster {
    std::vector<TableRow> rows;
    int families = 0;
    int individuals = 0;
};

// Sort name, name, phone, e-mail, status and grouping code at their offsets, no shifts.
TableColumns member_roster_columns();

// The sponsor's families in member file order, those of the status or all of them for
// "All": each family's adults, its kids when kids are included, then one blank row.
MemberRoster member_roster_rows(const RecordList& members, const RecordList& kids, std::string_view sponsor_id,
    std::string_view status, bool include_kids);

// Title 2: "Roster of <status> Status Members".
std::string member_roster_title(std::string_view status);
