#pragma once

#include "uploads/member_rows.h"

#include <functional>

// Keeps what a kids upload decided, through save(kind prefix, list): when it added kids, the
// kids file with them in its order, then the member file with the Kids flags; when it added
// none but found kids on file whose family is not marked (an upload interrupted between
// its two saves), the member file alone, so that running the upload again ends as an
// uninterrupted one does. Otherwise nothing is written.
void save_kids_upload(KidsOutcome outcome, RecordList kids,
    const std::function<void(const char* kind_prefix, const RecordList& records)>& save);
