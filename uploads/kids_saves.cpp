/*
 * Moves the added kids into the kids list, sorts it and hands it to the callback before the member
 * list, which those moves leave whole.
 */
#include "uploads/kids_saves.h"

#include "app/record_order.h"

#include <iterator>

void save_kids_upload(KidsOutcome outcome, RecordList kids,
    const std::function<void(const char* kind_prefix, const RecordList& records)>& save)
{
    if (!outcome.added.empty()) {
        kids.insert(kids.end(), std::make_move_iterator(outcome.added.begin()), std::make_move_iterator(outcome.added.end()));
        sort_kids(kids);
        save("KD", kids);
    } else if (!outcome.members_to_mend) {
        return;
    }
    save("MF", outcome.members);
}
