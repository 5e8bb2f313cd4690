/*
 * Answers the reports' questions about a season's composition, adult groupings and member families
 * from record lists already in memory. The index is filled once by its constructor, which maps
 * each pair of sponsor and sort name to a family record and to its kids records. A participant
 * then leads to its family by one hash lookup, and the family to its adults and kids. The index
 * holds pointers to the records, so the lists must not change while it is in use.
 */
#include "reports/report_families.h"

#include <functional>

std::string season_composition(const RecordList& seasons, std::string_view sponsor_id, std::string_view season_id)
{
    for (const Record& season : seasons)
        if (season.get("sesp") == sponsor_id && season.get("seid") == season_id)
            return std::string(season.get("segc"));
    return {};
}

bool composition_includes_kids(std::string_view composition)
{
    return composition == "Adults & Kids" || composition == "Adults, Kids & Youth";
}

bool is_adult_grouping(std::string_view grouping_code)
{
    return grouping_code == "Routine" || grouping_code == "Leadership";
}

std::size_t FamilyIndex::KeyHash::operator()(const Key& key) const
{
    const std::size_t first = std::hash<std::string_view>()(key.first);
    // The mixing depends on the order of the two parts, and equal parts do not cancel to zero as
    // in a plain XOR.
    return first ^ (std::hash<std::string_view>()(key.second) + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
}

FamilyIndex::FamilyIndex(const RecordList& members, const RecordList& kids)
{
    families_.reserve(members.size());
    // try_emplace leaves an entry that is already there, so a later family with the same key is
    // ignored.
    for (const Record& family : members)
        families_.try_emplace(Key(family.get("mfsp"), family.get("mfsn")), &family);
    for (const Record& record : kids)
        kids_[Key(record.get("kdsp"), record.get("kdsn"))].push_back(&record);
}

const Record* FamilyIndex::family_of(const Record& participant) const
{
    const auto found = families_.find(Key(participant.get("prsp"), participant.get("prsn")));
    return found == families_.end() ? nullptr : found->second;
}

std::vector<FamilyAdult> FamilyIndex::adults_of(const Record& family)
{
    std::vector<FamilyAdult> adults{{family.get("mfnm1"), family.get("mfem1"), family.get("mfph1")}};
    if (!family.get("mfnm2").empty())
        adults.push_back({family.get("mfnm2"), family.get("mfem2"), family.get("mfph2")});
    // The third adult is tested apart from the second, so with only mfnm1 and mfnm3 named the
    // third stands at index 1.
    if (!family.get("mfnm3").empty())
        adults.push_back({family.get("mfnm3"), family.get("mfem3"), family.get("mfph3")});
    return adults;
}

std::vector<std::string> FamilyIndex::kid_names(const Record& family) const
{
    std::vector<std::string> names;
    const auto found = kids_.find(Key(family.get("mfsp"), family.get("mfsn")));
    if (found == kids_.end())
        return names;
    static const char* const keys[8] = {"kdnm1", "kdnm2", "kdnm3", "kdnm4", "kdnm5", "kdnm6", "kdnm7", "kdnm8"};
    for (const Record* record : found->second)
        for (const char* key : keys)
            if (!record->get(key).empty())
                names.emplace_back(record->get(key));
    return names;
}
