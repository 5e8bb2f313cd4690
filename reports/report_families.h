#pragma once

#include "app/record.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The season's group composition: segc of the season record of the sponsor and season, or
// empty text, which equals none of the compositions, when there is none.
std::string season_composition(const RecordList& seasons, std::string_view sponsor_id, std::string_view season_id);

// "Adults & Kids" and "Adults, Kids & Youth" put kids into the groups.
bool composition_includes_kids(std::string_view composition);

// "Routine" and "Leadership" mark adult families; every other grouping code youth.
bool is_adult_grouping(std::string_view grouping_code);

// One adult of a family: the first always, the second and third when named.
// Views of the family record's values.
struct FamilyAdult {
    std::string_view name;
    std::string_view email;
    std::string_view phone;
};

// The member families and kids of the reports, found by sponsor and family sort name
// without scanning the lists for every participant. The lists must outlive the index.
class FamilyIndex {
public:
    FamilyIndex(const RecordList& members, const RecordList& kids);

    // The member family of a participant (mfsp = prsp, mfsn = prsn), the first in file
    // order; nothing when the family is missing.
    const Record* family_of(const Record& participant) const;
    // The family's adults, up to three: the first always, the others when named.
    static std::vector<FamilyAdult> adults_of(const Record& family);
    // The family's kids: for every kids record of it in file order, each non-empty name from
    // kdnm1 to kdnm8.
    std::vector<std::string> kid_names(const Record& family) const;

private:
    using Key = std::pair<std::string_view, std::string_view>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, const Record*, KeyHash> families_;
    std::unordered_map<Key, std::vector<const Record*>, KeyHash> kids_;
};
