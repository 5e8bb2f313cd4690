#pragma once

#include "ui/widgets.h"

#include <QWidget>

// The fields both upload screens share, placed alike on each: Sponsor ID with the sponsor's
// name echoed beside it, File Path with its Browse… button and File Name under it, and the
// three counters below File Path, beside the screen's button.
struct UploadFields {
    Entry* sponsor_id;
    Entry* sponsor_name;
    Entry* file_path;
    Button* browse;
    Entry* file_name;
    Entry* added;
    Entry* existing;
    Entry* invalid;
};

// The documented object names of the fields, in the same order.
struct UploadFieldNames {
    const char* sponsor_id;
    const char* sponsor_name;
    const char* file_path;
    const char* browse;
    const char* file_name;
    const char* added;
    const char* existing;
    const char* invalid;
};

namespace upload_layout {
inline constexpr int field_x = 180;
inline constexpr int choice_y = 170;      // the member screen's Upload Type
inline constexpr int button_y = 206;
inline constexpr int button_w = 280;
inline constexpr int instructions_y = 262;
inline constexpr int instructions_h = 228;
}

// Places the key and file fields, then the read-only counters in a column at the right and
// the rule under which the instruction box stands; the screen places its own drop-down
// and button between the two calls, so they follow File Name in the focus order.
UploadFields place_upload_key_fields(QWidget* page, const UploadFieldNames& names);
void place_upload_counters(QWidget* page, const UploadFieldNames& names, UploadFields& fields);
