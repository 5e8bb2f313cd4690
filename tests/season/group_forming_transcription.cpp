/*
 * Forms the dinner groups by repeated passes over one sorted list. A pass may open a group and
 * choose its class, then scans for families that fit the leader, class, size and look-back rules,
 * and last decides whether the next pass opens another group. An empty prgp marks who is still
 * free, so a family once placed is skipped by later scans. The run ends when the head count is
 * reached, a youth group takes nobody, or ask returns false.
 */
#include "group_forming_transcription.h"

#include "app/conversions.h"

#include <algorithm>
#include <array>
#include <tuple>

// The list is taken by value: the numbers written to prgp steer the later scans, while the caller
// gets them through group_of, in the list's own order and with 0 for a record not placed.
FormingResult form_groups_as_written(RecordList participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts,
    const FormingQuestion& ask)
{
    // The taking order: the whole list by (prad, prsp, prse, prrn) as text, stable.
    std::vector<std::size_t> taking(participants.size());
    for (std::size_t i = 0; i < taking.size(); ++i)
        taking[i] = i;
    std::stable_sort(taking.begin(), taking.end(), [&](std::size_t a, std::size_t b) {
        const Record& x = participants[a];
        const Record& y = participants[b];
        return std::make_tuple(x.get("prad"), x.get("prsp"), x.get("prse"), x.get("prrn"))
            < std::make_tuple(y.get("prad"), y.get("prsp"), y.get("prse"), y.get("prrn"));
    });
    const std::string youth_codes[5] = {"High School", "Middle School", "Gap Youth", "Children", "Nursery"};
    const std::string prior_keys[4] = {"prp1", "prp2", "prp3", "prp4"};

    long long placed = 0;
    long long class_counter[5] = {0, 0, 0, 0, 0};
    long long group_number = 0;
    long long pass = 0;
    bool new_group = true;
    bool previous_pass_opened_group = false;
    const long long participant_count = head_counts.participant_count();

    int group_class = 0;
    long long families = 0;
    long long persons = 0;
    long long leadership_met = 0;
    std::vector<std::array<std::string, 4>> remembered;
    std::vector<long long> group_of(participants.size(), 0);

    while (placed < participant_count) {
        // 1.
        pass = pass + 1;
        // 2.
        if (pass > 1 && !previous_pass_opened_group) {
            // Pass 1 opens a group, so the first question can come at pass 3 at the earliest,
            // after pass 2 has scanned the same group again.
            const std::string text = "Pass: " + std::to_string(pass) + "  Assigned: " + std::to_string(group_number)
                + "  Continue?";
            if (!ask("Assignment Progress", text))
                break;
        }
        // 3.
        const bool opening = new_group;
        if (new_group) {
            group_class = 0;
            if (placed < head_counts.adults) {
                group_class = 1;
            } else {
                // Takes the first class with fewer placed than counted. With youth heads {1, 0, 2,
                // 0, 0} and one High School record placed, the loop stops at c = 2 and gives class
                // 4, Gap Youth. If no class is short, 0 remains and matches no record.
                for (int c = 0; c < 5; ++c) {
                    if (class_counter[c] < head_counts.youth[c]) {
                        group_class = c + 2;
                        break;
                    }
                }
            }
            new_group = false;
            group_number = group_number + 1;
            families = 0;
            persons = 0;
            leadership_met = 0;
            remembered.clear();
        }
        previous_pass_opened_group = opening;
        // 4.
        const long long placed_before_scan = placed;
        for (std::size_t index : taking) {
            Record& record = participants[index];
            if (record.get("prsp") != sponsor_id || record.get("prse") != season_id || !record.get("prgp").empty())
                continue;
            const std::string_view code = record.get("prgc");
            // 4.1 Leadership rule.
            if (code == "Leadership") {
                // Counted before the other rules, so a leader turned away for size still uses the
                // group's one chance, also in its later passes.
                leadership_met = leadership_met + 1;
                if (leadership_met > 1)
                    continue;
            }
            // 4.2 Class rule; a record without one of the seven codes belongs to no group.
            bool of_this_class = false;
            if (group_class == 1)
                of_this_class = code == "Routine" || code == "Leadership";
            else if (group_class >= 2)
                of_this_class = code == youth_codes[group_class - 2];
            if (!of_this_class)
                continue;
            // 4.3 Size rule.
            const long long family_size = safe_int(record.get("prfn"));
            // The scan goes on after a misfit, so a smaller family can still get in. With a limit
            // of 8 and 6 persons placed, a family of 3 is passed over and a later family of 2
            // fills the group.
            if (persons + family_size > limits.max_group_size)
                continue;
            // 4.4 Look-back rule.
            if (limits.look_back > 0) {
                std::array<std::string, 4> prior;
                for (int k = 0; k < 4; ++k)
                    prior[k] = record.get(prior_keys[k]);
                if (families == 0) {
                    remembered.push_back(prior);
                } else {
                    bool conflict = false;
                    // Priors are compared slot by slot: a 3 in prp1 conflicts with a 3 in prp1,
                    // not with one in prp2. Empty slots never conflict.
                    for (const auto& family : remembered)
                        for (long long k = 1; k <= limits.look_back && k <= 4; ++k)
                            if (!family[k - 1].empty() && family[k - 1] == prior[k - 1])
                                conflict = true;
                    if (conflict)
                        continue;
                    // Only the first four families are remembered; a fifth is checked against them
                    // but not added.
                    if (families < 4)
                        remembered.push_back(prior);
                }
            }
            // 4.5 Place.
            record.set("prgp", std::to_string(group_number));
            group_of[index] = group_number;
            placed = placed + 1;
            families = families + 1;
            persons = persons + family_size;
            if (group_class >= 2)
                class_counter[group_class - 2] = class_counter[group_class - 2] + 1;
            // 4.6
            if (persons >= limits.max_group_size || families >= limits.max_families) {
                new_group = true;
                break;
            }
        }
        // A youth group that nobody fits ends the run; it gets no number.
        if (group_class != 1 && placed == placed_before_scan) {
            group_number = group_number - 1;
            break;
        }
        // 5.
        if (group_class == 1) {
            if (placed >= head_counts.adults)
                new_group = true;
        } else {
            // class_counter holds what was placed, not what was expected. With 10 adults and 3
            // High School records placed, closing is 13, equal to placed, so the next pass opens a
            // new group.
            long long closing = head_counts.adults;
            for (int c = 2; c <= group_class; ++c)
                closing = closing + class_counter[c - 2];
            if (placed >= closing)
                new_group = true;
        }
    }

    FormingResult result;
    result.groups = group_number;
    result.placed = placed;
    result.group_of = group_of;
    // 6.
    if (placed < participant_count) {
        result.end = FormingEnd::Incomplete;
        return result;
    }
    // 7.
    result.end = ask("End of assignments ", "Assigned: = " + std::to_string(placed) + "  Continue Y/N?")
        ? FormingEnd::Formed
        : FormingEnd::Declined;
    return result;
}
