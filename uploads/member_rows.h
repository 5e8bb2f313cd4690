#pragma once

#include "uploads/csv_table.h"
#include "uploads/upload_outcome.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The columns each upload type reads; the others are dropped as the file is read.
extern const KeptColumns adult_upload_columns;
extern const KeptColumns kid_upload_columns;

// A header that holds none of the chosen type's own columns but some of the other type's
// is a file of the other type: the sentence that says so. Nothing for any other header.
std::optional<std::string> other_upload_type(const std::vector<std::string>& header, bool kids_chosen);

// The adults upload, taken row by row as the file is read: each row takes the checks of its
// own and becomes its member record at once, so the file's rows are never held as well.
class AdultRows {
public:
    explicit AdultRows(const UploadKeys& keys);

    // One row's cells under adult_upload_columns, in their order.
    void take(std::span<const std::string_view> cells);
    // The rows sorted by (mfad, mfsp, mfsn) and checked one by one against the member list as
    // loaded. Sort names already in that list count as existing, whatever their sponsor.
    UploadOutcome check(const RecordList& members) &&;

private:
    UploadKeys keys_;
    RecordMaker maker_;
    RecordList records_;
    // Whether each record passed the checks of its own.
    std::vector<char> passed_;
};

// The same for rows read into a table.
UploadOutcome check_adult_rows(RecordList rows, const RecordList& members, const UploadKeys& keys);

struct KidsOutcome : UploadOutcome {
    // The member list in its loaded order, "mfkd" set to "Yes" for every family a row found.
    RecordList members;
    // A row's kids were on file already while its family's Kids flag was not "Yes": an
    // upload was interrupted between its two saves, and the member file is to be mended.
    bool members_to_mend = false;
};

// The kids upload: the rows sorted by (kdad, kdsp, kdsn), each needing its adult family in
// the member list; sort names already in the kids list count as existing. Takes time by
// n log n in the rows and the lists.
KidsOutcome check_kid_rows(RecordList rows, const RecordList& members, const RecordList& kids, const UploadKeys& keys);
