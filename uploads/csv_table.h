#pragma once

#include "app/record.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An upload file read whole: the header line names the columns, every further row becomes
// a record keyed by those names. A kept column found in the header is a key of every row
// (empty where the row is short), in the order the reading asks for them; a column the
// header lacks reads as empty through Record::get.
struct CsvTable {
    std::vector<std::string> header;
    RecordList rows;
};

// No membership's file comes near these; larger ones are refused before they are read.
inline constexpr std::uint64_t largest_upload_file = std::uint64_t(64) << 20;
inline constexpr std::size_t most_upload_columns = 500;

// Text that is not comma-separated values as a spreadsheet writes them, or a header of
// more columns than an upload file has; the text names the line.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The columns whose cells a reading keeps, by header name; the cells of every other column
// are dropped as they are read. Empty keeps every column.
using KeptColumns = std::vector<std::string_view>;

// Reads UTF-8 text as comma-separated values (RFC 4180), strictly: fields in double quotes
// with doubled quotes and line breaks inside, rows ended by LF, CR LF or CR, lines with no
// characters skipped. A quote that is never closed, text after a closing quote and a quote
// inside a field that does not begin with one throw CsvError naming the line. Header names
// are kept exactly; cells lose their surrounding blanks. Cells beyond the header's columns
// are dropped. A header of more than most_upload_columns columns throws CsvError as soon
// as it is seen.
CsvTable parse_csv_text(std::string_view text, const KeptColumns& kept = {});

// A header that no row is read under: the header itself, and the reason in one sentence.
using HeaderCheck = std::function<std::optional<std::string>(const std::vector<std::string>& header)>;

enum class CsvFileStatus { Read, Missing, NoHeader, Refused, Failed };

struct CsvFile {
    CsvFileStatus status = CsvFileStatus::Missing;
    CsvTable table;        // when Read
    std::string failure;   // when Refused: the header check's reason; when Failed: what went wrong
    std::string trace;     // when Failed: each step of the reading down to the failure
};

// Takes each row as it is read: the cells under every kept column in the order asked for,
// empty where the header lacks the column or the row is short. The views last until it returns.
// It runs on a thread of its own, taking the rows one at a time in the file's order while the
// file is read on; once read_csv_file returns it has taken them all, and what it threw is
// thrown from there.
using RowTaker = std::function<void(const std::vector<std::string_view>& cells)>;

struct CsvReading {
    KeptColumns kept;            // as parse_csv_text keeps them
    HeaderCheck check_header;    // runs before any row is read; none takes every header
    RowTaker take_row;           // when given, rows go to it and the table keeps none
};

// The whole file, decoded by decode_upload_text and parsed. The file is opened without
// waiting and checked on the open handle: a folder, a device or pipe, a file larger than
// largest_upload_file, a file that cannot be opened or read, bytes that are no text (such
// as a spreadsheet's own format renamed to .csv), a file mixing UTF-8 and Windows-1252 and
// text that is no CSV are failures. A file without a header line (no characters, a
// byte-order mark alone, a line of empty names) is NoHeader.
CsvFile read_csv_file(const std::filesystem::path& file, const CsvReading& reading = {});
