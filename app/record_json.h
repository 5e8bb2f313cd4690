#pragma once

#include "app/record.h"

#include <functional>
#include <string_view>

// Writes the record-file text of the list (the layout of serialize_record_list) in pieces
// of about a megabyte, handing each to take as soon as it is complete, so that a
// large file goes to the disk while the rest is still being written. Throws StoreFailure,
// having handed over only part of the text, when a key or value is not valid UTF-8.
void write_record_list(const RecordList& records, const std::function<void(std::string_view)>& take);
