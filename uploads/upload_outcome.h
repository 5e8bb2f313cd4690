#pragma once

#include "app/record.h"

#include <QString>

#include <string>
#include <vector>

// One message of an upload, in the order the user sees them: a validator's own "Entry
// Error" box, or a "Process Error " box of report_error.
struct UploadNotice {
    enum class Box { EntryError, ProcessError };
    Box box;
    QString text;
    bool operator==(const UploadNotice&) const = default;
};

struct UploadCounts {
    int added = 0;
    int existing = 0;
    int invalid = 0;
    bool operator==(const UploadCounts&) const = default;
};

// What the checks of an upload's rows decided, before anything is written.
struct UploadOutcome {
    UploadCounts counts;
    std::vector<UploadNotice> notices;
    RecordList added;   // the records made, in the order made
};

// The keys every upload row is checked against.
struct UploadKeys {
    std::string admin_id;    // the logged-in administrator
    std::string sponsor_id;  // the Sponsor ID field
    std::string today;       // YYYY-MM-DD
};
