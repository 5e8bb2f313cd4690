#pragma once

#include "uploads/csv_table.h"
#include "uploads/upload_outcome.h"

#include <string>
#include <string_view>

// The history seasons, which are also the upload file's group columns.
inline constexpr const char* history_seasons[] = {"2001", "2002", "2003", "2004"};

// The columns the history upload reads.
extern const KeptColumns history_upload_columns;

// A group cell as it is stored: a whole number written with a zero decimal part, as a
// spreadsheet writes a number cell ("1.0", "12.00"), is that whole number ("1", "12");
// any other text stays as it is.
std::string stored_group(std::string_view cell);

// The participant history upload: the rows sorted by (mfad, mfsp, mfsn), each family found
// in the member list under the row's sponsor, one participant record made for each filled
// season cell, its group as stored_group gives it. A season the family already has, in the participant list as loaded or
// from an earlier row of the same file, counts as existing.
UploadOutcome check_history_rows(
    RecordList rows, const RecordList& members, const RecordList& participants, const UploadKeys& keys);
