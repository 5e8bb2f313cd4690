#pragma once

#include "uploads/upload_outcome.h"

// The history seasons, which are also the upload file's group columns.
inline constexpr const char* history_seasons[] = {"2001", "2002", "2003", "2004"};

// The participant history upload: the rows sorted by (mfad, mfsp, mfsn), each family found
// in the member list under the row's sponsor, one participant record made for each filled
// season cell. A season the family already has, in the participant list as loaded or
// from an earlier row of the same file, counts as existing.
UploadOutcome check_history_rows(
    RecordList rows, const RecordList& members, const RecordList& participants, const UploadKeys& keys);
