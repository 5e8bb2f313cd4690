#pragma once

#include "app/record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// An upload file read whole: the header line names the columns, every further row becomes
// a record keyed by those names. A column found in the header is a key of every row (empty
// where the row is short); a column the header lacks reads as empty through Record::get.
struct CsvTable {
    std::vector<std::string> header;
    RecordList rows;
};

// Reads UTF-8 text as comma-separated values (RFC 4180): fields in double quotes with
// doubled quotes and line breaks inside, rows ended by LF or CR LF, lines with no
// characters skipped. Header names are kept exactly; cells lose their surrounding blanks.
// Cells beyond the header's columns are dropped.
CsvTable parse_csv_text(std::string_view text);

enum class CsvFileStatus { Read, Missing, Failed };

struct CsvFile {
    CsvFileStatus status = CsvFileStatus::Missing;
    CsvTable table;        // when Read
    std::string failure;   // when Failed: what went wrong, in one sentence
    std::string trace;     // when Failed: each step of the reading down to the failure
};

// The whole file, decoded by decode_upload_text and parsed. A folder, a device or pipe, a
// file that cannot be opened or read, and bytes that are no text (such as a spreadsheet's
// own format renamed to .csv) are failures.
CsvFile read_csv_file(const std::filesystem::path& file);
