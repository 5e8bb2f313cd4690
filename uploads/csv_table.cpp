#include "uploads/csv_table.h"

#include "app/short_text.h"
#include "app/utf8_text.h"
#include "platform/file_system.h"
#include "uploads/row_batches.h"
#include "uploads/upload_text.h"

#include <csv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace {

// Collects libcsv's fields and rows; the first row is the header. Once stopped, which only
// the header can do, it takes nothing more, and the reading ends with that header.
struct RowCollector {
    RowCollector(const KeptColumns& kept, std::function<bool(const std::vector<std::string>&)> take_header,
        const RowTaker& take_row)
        : kept(kept), take_header(std::move(take_header)), take_row(take_row) {}

    const KeptColumns& kept;
    std::function<bool(const std::vector<std::string>&)> take_header;
    const RowTaker& take_row;
    CsvTable table;
    bool have_header = false;
    bool stopped = false;
    std::optional<std::string> failure;
    // For each header column, its place in a row's fields, or -1 when it is not kept.
    std::vector<int> place;
    std::vector<std::string_view> kept_keys;
    std::optional<RecordMaker> rows;
    // Whether the kept columns stand in the header in the order asked for, as they do in
    // a file the program's users make; each cell then goes straight to the row's record.
    bool in_order = true;
    // Otherwise the cells of the row being read, by place, taken in order at its end.
    RowBatch cells{0};
    // Rows handed on as they are read, their places those of every kept column.
    std::optional<RowPipeline> pipeline;
    std::size_t column = 0;

    void on_field(std::string_view cell)
    {
        if (have_header) {
            if (column < place.size() && place[column] >= 0) {
                if (pipeline)
                    pipeline->put(std::size_t(place[column]), trimmed_cell(cell));
                else if (in_order)
                    rows->add(trimmed_cell(cell));
                else
                    cells.put(std::size_t(place[column]), trimmed_cell(cell));
            }
            ++column;
            return;
        }
        on_header_field(cell);
    }

    // Out of line, so that the call for every cell of the rows stays short.
    [[gnu::noinline]] void on_header_field(std::string_view cell)
    {
        if (stopped)
            return;
        if (table.header.size() == most_upload_columns) {
            failure = "the header line has more than " + std::to_string(most_upload_columns)
                + " columns, far more than an upload file needs";
            stopped = true;
            return;
        }
        table.header.emplace_back(cell);
    }

    void end_row()
    {
        if (stopped)
            return;
        if (!have_header) {
            have_header = true;
            arrange_columns();
            if (take_header && !take_header(table.header))
                stopped = true;
        } else if (pipeline) {
            pipeline->end_row();
        } else {
            if (!in_order) {
                for (std::size_t at = 0; at < cells.places(); ++at)
                    rows->add(cells.cell(0, at));
                cells.clear();
            }
            table.rows.push_back(rows->take());
        }
        column = 0;
    }

    // The kept columns the header holds, in the order they are asked for; a name given twice
    // is read from its first column, as a record keeps one value a key. With nothing asked for,
    // every column in the header's order.
    void arrange_columns()
    {
        place.assign(table.header.size(), -1);
        const auto first_column = [this](std::string_view name) {
            return std::size_t(std::find(table.header.begin(), table.header.end(), name) - table.header.begin());
        };
        const auto keep = [&](std::size_t column) {
            place[column] = int(kept_keys.size());
            kept_keys.push_back(table.header[column]);
        };
        if (take_row) {
            for (std::size_t at = 0; at < kept.size(); ++at)
                if (const std::size_t column = first_column(kept[at]); column < table.header.size())
                    place[column] = int(at);
            pipeline.emplace(take_row, kept.size());
            return;
        }
        int last_place = -1;
        if (kept.empty()) {
            for (std::size_t column = 0; column < table.header.size(); ++column)
                if (first_column(table.header[column]) == column)
                    keep(column);
        } else {
            for (const std::string_view name : kept)
                if (const std::size_t column = first_column(name); column < table.header.size())
                    keep(column);
        }
        for (const int at : place) {
            if (at < 0)
                continue;
            in_order = in_order && at > last_place;
            last_place = at;
        }
        if (!in_order)
            cells = RowBatch(kept_keys.size());
        rows.emplace(kept_keys);
    }
};

void on_field(void* field, std::size_t length, void* collector)
{
    static_cast<RowCollector*>(collector)->on_field(std::string_view(static_cast<const char*>(field), length));
}

void on_row_end(int, void* collector) { static_cast<RowCollector*>(collector)->end_row(); }

// Header names count with their blanks, so libcsv trims nothing of them.
int no_space(unsigned char) { return 0; }

struct ParserDeleter {
    void operator()(csv_parser* parser) const
    {
        csv_free(parser);
        delete parser;
    }
};

using Parser = std::unique_ptr<csv_parser, ParserDeleter>;

// A strict parser; one that trims no blanks, or one that keeps libcsv's own rule of dropping
// spaces and tabs around unquoted fields.
Parser strict_parser(bool trims_nothing)
{
    Parser parser(new csv_parser);
    if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    if (trims_nothing)
        csv_set_space_func(parser.get(), no_space);
    return parser;
}

bool space_or_tab(char c) { return c == ' ' || c == '\t'; }

// Whether libcsv's own rule for spaces and tabs could read the rows differently from reading
// them as they stand. Around unquoted cells it drops only what the cells' trim drops anyway;
// it differs where a space or tab begins a line (a line of blanks it skips) or stands beside
// a quote (a quoted field it would take with blanks around it, which a strict reading refuses).
bool blanks_read_differently(std::string_view text)
{
    const char* const end = text.data() + text.size();
    const auto followed_by_blank = [end](const char* at) { return at + 1 < end && space_or_tab(at[1]); };
    if (!text.empty() && space_or_tab(text.front()))
        return true;
    for (const char mark : {'\n', '\r', '"'}) {
        for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, mark, std::size_t(end - at)))); ++at) {
            if (followed_by_blank(at))
                return true;
            if (mark == '"' && at > text.data() && space_or_tab(at[-1]))
                return true;
        }
    }
    return false;
}

// Where the quoted field that is still open at the end of the text begins; the text is
// otherwise well formed, as the strict parse read it to its end.
std::size_t unclosed_quote_start(std::string_view text)
{
    bool field_start = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (field_start && c == '"') {
            const std::size_t start = i++;
            for (;;) {
                const std::size_t quote = text.find('"', i);
                if (quote == std::string_view::npos)
                    return start;
                i = quote + 1;
                if (i < text.size() && text[i] == '"') {
                    ++i;
                    continue;
                }
                break;
            }
            field_start = false;
            continue;
        }
        field_start = c == ',' || c == '\n' || c == '\r';
        ++i;
    }
    return text.size();
}

std::string line_text(std::string_view text, std::size_t offset)
{
    return "line " + std::to_string(line_of_offset(text, offset));
}

// What the strict parse stopped at, at offset: a quote inside a field that began without
// one, or anything else after a field's closing quote.
CsvError malformed_at(std::string_view text, std::size_t offset)
{
    if (offset < text.size() && text[offset] == '"')
        return CsvError(line_text(text, offset)
            + " has a quote inside a field that does not begin with one; a field that holds quotes is "
              "written in quotes, each of its quotes doubled");
    return CsvError(line_text(text, offset) + " has text after the closing quote of a field");
}

std::size_t count_of(std::string_view text, char c)
{
    std::size_t count = 0;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, c, std::size_t(end - at)))); ++at)
        ++count;
    return count;
}

CsvTable finished(RowCollector&& collector)
{
    if (collector.failure)
        throw CsvError(*collector.failure);
    if (collector.pipeline && !collector.stopped)
        collector.pipeline->finish();
    return std::move(collector.table);
}

// The next piece of the header line to read: through its next line break, at most a piece
// of the text, so that a header far too wide or refused stops the reading early.
std::size_t header_piece(std::string_view text, std::size_t offset)
{
    constexpr std::size_t most = 1 << 16;
    const std::string_view rest = text.substr(offset, most);
    const std::size_t line_break = rest.find_first_of("\r\n");
    return line_break == std::string_view::npos ? rest.size() : line_break + 1;
}

CsvTable parse_csv(std::string_view text, const KeptColumns& kept,
    std::function<bool(const std::vector<std::string>&)> take_header, const RowTaker& take_row)
{
    RowCollector collector(kept, std::move(take_header), take_row);
    // Room for a row a line, so the list of rows is not grown by doubling; a quoted line
    // break makes it only a little larger than needed.
    if (!take_row) {
        std::size_t lines = count_of(text, '\n');
        if (lines == 0)
            lines = count_of(text, '\r');
        collector.table.rows.reserve(lines + 1);
    }
    const auto parse = [&](csv_parser* parser, std::size_t offset, std::size_t length) {
        const std::size_t parsed = csv_parse(parser, text.data() + offset, length, on_field, on_row_end, &collector);
        if (parsed != length) {
            if (csv_error(parser) == CSV_EPARSE)
                throw malformed_at(text, offset + parsed);
            throw std::runtime_error(std::string("CSV reading failed: ") + csv_strerror(csv_error(parser)));
        }
    };
    // The header is read as it stands; the rows, where that reads them alike, by libcsv's
    // own rule for blanks, which reads them faster.
    Parser parser = strict_parser(true);
    std::size_t offset = 0;
    while (offset < text.size() && !collector.have_header && !collector.stopped) {
        const std::size_t length = header_piece(text, offset);
        parse(parser.get(), offset, length);
        offset += length;
    }
    if (collector.stopped)
        return finished(std::move(collector));
    const std::string_view rows = text.substr(offset);
    if (!rows.empty()) {
        if (!blanks_read_differently(rows))
            parser = strict_parser(false);
        parse(parser.get(), offset, rows.size());
    }
    if (csv_fini(parser.get(), on_field, on_row_end, &collector) != 0) {
        if (csv_error(parser.get()) == CSV_EPARSE)
            throw CsvError(line_text(text, unclosed_quote_start(text)) + " begins a quoted field that is never closed");
        throw std::runtime_error(std::string("CSV reading failed: ") + csv_strerror(csv_error(parser.get())));
    }
    return finished(std::move(collector));
}

std::string path_text(const std::filesystem::path& file) { return file.string(); }

CsvFile failed(const std::filesystem::path& file, std::string failure, const std::string& step)
{
    CsvFile result;
    result.status = CsvFileStatus::Failed;
    result.trace = "read_csv_file(\"" + path_text(file) + "\")\n  " + step + "\n    " + failure;
    result.failure = std::move(failure);
    return result;
}

std::string code_point_text(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

std::string too_large(const std::filesystem::path& file)
{
    return path_text(file) + " is larger than " + std::to_string(largest_upload_file >> 20)
        + " MB, far more than any membership's upload file";
}

bool is_blank_name(const std::string& name) { return trim_blanks(name).empty(); }

}

CsvTable parse_csv_text(std::string_view text, const KeptColumns& kept) { return parse_csv(text, kept, {}, {}); }

CsvFile read_csv_file(const std::filesystem::path& file, const CsvReading& reading)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A path through a file names no file at all, as a missing one does.
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        return failed(file, "Cannot reach " + path_text(file) + ": " + error.message(), "check the path");
    if (!std::filesystem::exists(status))
        return {};
    if (std::filesystem::is_directory(status))
        return failed(file, path_text(file) + " is a folder, not a file", "check the path");

    // The path may have become a pipe or a device since; the open handle tells, and opening
    // it never waits for a writer.
    std::unique_ptr<FileSystem::ReadableFile> opened;
    std::string bytes;
    try {
        opened = system_file_system().open_for_reading(file);
        if (!opened)
            return {};
        if (!opened->is_regular())
            return failed(file, path_text(file) + " is not a plain file", "check the open file");
        const std::uint64_t size = opened->stamp().size;
        if (size > largest_upload_file)
            return failed(file, too_large(file), "check the open file");
        // One byte more than the size, so the end is seen without growing the text.
        bytes.resize(std::size_t(size) + 1);
        std::size_t filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                if (bytes.size() > largest_upload_file)
                    return failed(file, too_large(file), "read the file");
                bytes.resize(std::min<std::size_t>(bytes.size() * 2, largest_upload_file + 1));
            }
            const std::size_t got = opened->read(bytes.data() + filled, bytes.size() - filled);
            if (got == 0)
                break;
            filled += got;
        }
        bytes.resize(filled);
    } catch (const std::system_error& failure) {
        return failed(file, "Cannot read " + path_text(file) + ": " + failure.code().message(), "read the file");
    }
    opened.reset();

    const bool valid_utf8 = is_valid_utf8(bytes);
    if (const auto line = valid_utf8 ? std::nullopt : mixed_encoding_line(bytes))
        return failed(file,
            path_text(file) + ": line " + std::to_string(*line)
                + " is not valid UTF-8 while other lines are, so the file mixes two encodings; save it again "
                  "from the spreadsheet as \"CSV UTF-8\"",
            "decode the text");
    const std::string text = decode_upload_text(std::move(bytes), valid_utf8);
    if (const auto control = first_control_character(text))
        return failed(file,
            path_text(file) + " is not a text file (it holds the control character " + code_point_text(*control)
                + "); save it from the spreadsheet as CSV",
            "decode the text");

    CsvFile result;
    result.status = CsvFileStatus::Read;
    const auto take_header = [&](const std::vector<std::string>& header) {
        if (std::all_of(header.begin(), header.end(), is_blank_name)) {
            result.status = CsvFileStatus::NoHeader;
            return false;
        }
        if (reading.check_header) {
            if (auto refusal = reading.check_header(header)) {
                result.status = CsvFileStatus::Refused;
                result.failure = std::move(*refusal);
                return false;
            }
        }
        return true;
    };
    try {
        result.table = parse_csv(text, reading.kept, take_header, reading.take_row);
    } catch (const std::runtime_error& failure) {
        return failed(file, path_text(file) + ": " + failure.what(), "parse the comma-separated values");
    }
    if (result.table.header.empty())
        result.status = CsvFileStatus::NoHeader;
    if (result.status != CsvFileStatus::Read)
        result.table = {};
    return result;
}
