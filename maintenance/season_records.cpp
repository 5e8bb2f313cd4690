/*
 * Builds the record of a new season and decides whether a sponsor's stored list can take it. The
 * refusal check walks the list in file order and leaves the final decision to the number
 * comparison, which works on text keys, so no ID is ever converted to an integer that could
 * overflow.
 */
#include "maintenance/season_records.h"

#include "app/record_order.h"
#include "maintenance/season_defaults.h"

Record new_season_record(const SeasonFields& fields)
{
    return Record{
        {"sead", fields.admin_id},
        {"sesp", fields.sponsor_id},
        {"seid", fields.season_id},
        {"sest", fields.status},
        {"senm", fields.name},
        {"seln", fields.leader},
        {"seph", fields.phone},
        {"seem", fields.email},
        {"secd", ""},
        {"serd", ""},
        {"sega", ""},
        {"sepc", ""},
        {"segc", fields.composition},
        {"sedt", fields.today},
        {"segp", DEFAULT_GUIDING_PRINCIPLES},
        {"sein", DEFAULT_HANDOUT_INSTRUCTIONS},
        {"sekm", fields.kickoff},
    };
}

bool season_number_less(std::string_view a, std::string_view b)
{
    const std::string left = season_order_key(a);
    const std::string right = season_order_key(b);
    const bool left_negative = left.starts_with('-');
    const bool right_negative = right.starts_with('-');
    // With different signs the negative number is the smaller, whatever the digits.
    if (left_negative != right_negative)
        return left_negative;
    // Without leading zeros the longer number is the larger one.
    const bool magnitude_less = left.size() != right.size() ? left.size() < right.size() : left < right;
    const bool magnitude_equal = left == right;
    // Below zero the order turns round: for -12 and -5 the longer key is the larger magnitude, so
    // -12 is less. Equality needs its own test, or -5 would count as less than itself.
    return left_negative ? !magnitude_less && !magnitude_equal : magnitude_less;
}

SeasonAddRefusal season_add_refusal(const RecordList& seasons, const Record& season)
{
    const std::string_view sponsor = season.get("sesp");
    const std::string_view season_id = season.get("seid");
    // A sponsor without seasons is measured against 0, so a first season may be 0 or more but not
    // negative.
    std::string reference = "0";
    for (const Record& stored : seasons) {
        if (stored.get("sesp") != sponsor)
            continue;
        if (stored.get("seid") == season_id)
            return SeasonAddRefusal::duplicate;
        // Overwritten on each match, so the last one in file order counts, not the highest: after
        // 5 then 3, a new 4 passes.
        reference = stored.get("seid");
    }
    return season_number_less(season_id, reference) ? SeasonAddRefusal::not_ascending : SeasonAddRefusal::none;
}
