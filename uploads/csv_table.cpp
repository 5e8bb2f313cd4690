#include "uploads/csv_table.h"

#include "uploads/upload_text.h"

#include <csv.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace {

// Collects libcsv's fields and rows; the first row is the header.
struct RowCollector {
    CsvTable table;
    std::vector<std::string> cells;
    bool have_header = false;

    void end_row()
    {
        if (!have_header) {
            table.header = std::move(cells);
            have_header = true;
        } else {
            Record row;
            // Room for the date and flag an upload adds when the row becomes its record.
            row.reserve(table.header.size() + 2);
            for (std::size_t column = 0; column < table.header.size(); ++column)
                row.edit_fields().emplace_back(table.header[column],
                    column < cells.size() ? trim_blanks(cells[column]) : std::string());
            table.rows.push_back(std::move(row));
        }
        cells.clear();
    }
};

void on_field(void* field, std::size_t length, void* collector)
{
    static_cast<RowCollector*>(collector)->cells.emplace_back(static_cast<const char*>(field), length);
}

void on_row_end(int, void* collector) { static_cast<RowCollector*>(collector)->end_row(); }

// Header names count with their blanks, so libcsv trims nothing; cells are trimmed later.
int no_space(unsigned char) { return 0; }

struct ParserDeleter {
    void operator()(csv_parser* parser) const
    {
        csv_free(parser);
        delete parser;
    }
};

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

}

CsvTable parse_csv_text(std::string_view text)
{
    std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
    if (csv_init(parser.get(), 0) != 0)
        throw std::bad_alloc();
    csv_set_space_func(parser.get(), no_space);
    RowCollector collector;
    if (csv_parse(parser.get(), text.data(), text.size(), on_field, on_row_end, &collector) != text.size()
        || csv_fini(parser.get(), on_field, on_row_end, &collector) != 0)
        throw std::runtime_error(std::string("CSV reading failed: ") + csv_strerror(csv_error(parser.get())));
    return std::move(collector.table);
}

CsvFile read_csv_file(const std::filesystem::path& file)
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
    // A device or a pipe could be read without end, or wait for a writer forever.
    if (!std::filesystem::is_regular_file(status))
        return failed(file, path_text(file) + " is not a plain file", "check the path");

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return failed(file, "Cannot open " + path_text(file) + ": " + std::strerror(errno), "open the file");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return failed(file, "Cannot read " + path_text(file) + ": " + std::strerror(errno), "read the file");

    const std::string text = decode_upload_text(bytes);
    if (const auto control = first_control_character(text))
        return failed(file,
            path_text(file) + " is not a text file (it holds the control character " + code_point_text(*control)
                + "); save it from the spreadsheet as CSV",
            "decode the text");
    CsvFile result;
    result.status = CsvFileStatus::Read;
    try {
        result.table = parse_csv_text(text);
    } catch (const std::runtime_error& failure) {
        return failed(file, failure.what(), "parse the comma-separated values");
    }
    return result;
}
