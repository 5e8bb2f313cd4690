#pragma once

#include "uploads/upload_outcome.h"

// The adults upload: the rows sorted by (mfad, mfsp, mfsn) and checked one by one against
// the member list as loaded. Sort names already in that list count as existing, whatever
// their sponsor.
UploadOutcome check_adult_rows(RecordList rows, const RecordList& members, const UploadKeys& keys);

struct KidsOutcome : UploadOutcome {
    // The member list in its loaded order, "mfkd" set to "Yes" for every family a row found.
    RecordList members;
};

// The kids upload: the rows sorted by (kdad, kdsp, kdsn), each needing its adult family in
// the member list; sort names already in the kids list count as existing.
KidsOutcome check_kid_rows(RecordList rows, const RecordList& members, const RecordList& kids, const UploadKeys& keys);
