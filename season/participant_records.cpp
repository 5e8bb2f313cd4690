/*
 * Counts the people of a family and builds the participant record that stores the number. The
 * counts look only at whether a name field is empty, and the hand-added total joins the adult
 * count with the kid count of matching kids records.
 */
#include "season/participant_records.h"

#include <array>

int family_adult_count(const Record& family)
{
    // The 1 stands without a check of the first name: mfnm2 filled and mfnm3 empty gives 2.
    return 1 + (family.get("mfnm2").empty() ? 0 : 1) + (family.get("mfnm3").empty() ? 0 : 1);
}

int kid_name_count(const Record& kids)
{
    static constexpr std::array<const char*, 8> name_keys = {
        "kdnm1", "kdnm2", "kdnm3", "kdnm4", "kdnm5", "kdnm6", "kdnm7", "kdnm8"};
    int count = 0;
    for (const char* key : name_keys)
        if (!kids.get(key).empty())
            ++count;
    return count;
}

int hand_added_family_count(const Record& family, const RecordList& kids, const std::string& sponsor_id)
{
    const std::string_view sort_name = family.get("mfsn");
    int count = family_adult_count(family);
    // No early exit: two matching records with 2 and 3 names add 5.
    for (const Record& record : kids)
        if (record.get("kdsp") == sponsor_id && record.get("kdsn") == sort_name)
            count += kid_name_count(record);
    return count;
}

Record new_participant_record(const ParticipantFields& fields)
{
    return Record{{"prad", fields.admin_id}, {"prsp", fields.sponsor_id}, {"prse", fields.season_id},
        {"prsn", fields.sort_name}, {"prgc", fields.grouping_code}, {"prrn", fields.random_number},
        {"prgp", fields.group}, {"prfn", std::to_string(fields.family_count)}, {"prp1", ""}, {"prp2", ""},
        {"prp3", ""}, {"prp4", ""}, {"prdt", fields.today}};
}
