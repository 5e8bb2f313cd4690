/*
 * Builds the member roster as table rows and two counts in one pass over the member records. A
 * record that passes the sponsor and status test adds its adults, then its kids if asked for, then
 * a blank row. families counts the records that passed and individuals the person rows, so blank
 * rows are in neither count.
 */
#include "reports/member_roster.h"

#include "reports/report_families.h"

namespace {
// Cell positions in a row. The order must match the lists in member_roster_columns(), and
// ColumnCount sizes the rows, blank ones included.
enum Column { SortName, Name, Phone, Email, Status, Grouping, ColumnCount };
}

TableColumns member_roster_columns()
{
    return TableColumns{{"Sort_Name", "Member_Name", "Member_Phone", "Member_eMail", "Member_Status", "Member_Grouping"},
        {0, 90, 232, 340, 520, 626}, {0, 0, 0, 0, 0, 0}};
}

std::string member_roster_title(std::string_view status) { return "Roster of " + std::string(status) + " Status Members"; }

MemberRoster member_roster_rows(const RecordList& members, const RecordList& kids, std::string_view sponsor_id,
    std::string_view status, bool include_kids)
{
    const FamilyIndex families(members, kids);
    MemberRoster roster;
    for (const Record& family : members) {
        if (family.get("mfsp") != sponsor_id || (status != "All" && family.get("mfas") != status))
            continue;
        // Counted before the adults are read, so a family that yields no adult rows still counts.
        ++roster.families;
        const std::string adult_status
            = std::string(family.get("mfas")) + (is_adult_grouping(family.get("mfgc")) ? " Adult" : " Youth");
        bool first = true;
        for (const FamilyAdult& adult : FamilyIndex::adults_of(family)) {
            TableRow row(ColumnCount);
            row[Name] = adult.name;
            row[Phone] = adult.phone;
            row[Email] = adult.email;
            row[Status] = adult_status;
            // Sort name and grouping code stand on the family's first adult row only, so they are
            // not repeated for a second adult.
            if (first) {
                row[SortName] = family.get("mfsn");
                row[Grouping] = family.get("mfgc");
                first = false;
            }
            roster.rows.push_back(std::move(row));
            ++roster.individuals;
        }
        if (include_kids) {
            for (const std::string& kid : families.kid_names(family)) {
                TableRow row(ColumnCount);
                row[Name] = kid;
                // A kid row shows the family's status, so "Active" becomes "Active Kid".
                row[Status] = std::string(family.get("mfas")) + " Kid";
                roster.rows.push_back(std::move(row));
                ++roster.individuals;
            }
        }
        roster.rows.emplace_back(ColumnCount);
    }
    return roster;
}
