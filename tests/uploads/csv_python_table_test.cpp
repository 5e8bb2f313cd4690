// Tricky comma-separated texts read here beside what Python's csv module reads of them
// (csv.reader over the text with newline='' and strict=True), its rows and errors written
// down once from Python itself. Python's rows are compared as an upload takes them: empty
// lines are no rows, cells lose their blanks and fit the header's width.
#include "uploads/csv_table.h"
#include "uploads/upload_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Case {
    const char* name;
    const char* text;
    Rows python_rows;          // when Python reads it
    const char* python_error;  // when Python refuses it
    const char* refusal;       // this reader's CsvError, when it refuses the text
};

// Python's rows as an upload keeps them.
Rows as_uploaded(const Rows& python)
{
    Rows rows;
    for (const auto& row : python) {
        if (row.empty())
            continue;
        if (rows.empty()) {
            rows.push_back(row);
            continue;
        }
        std::vector<std::string> cells(rows.front().size());
        for (std::size_t column = 0; column < cells.size() && column < row.size(); ++column)
            cells[column] = trim_blanks(row[column]);
        rows.push_back(cells);
    }
    return rows;
}

Rows read_here(const CsvTable& table)
{
    Rows rows = {table.header};
    for (const Record& row : table.rows) {
        std::vector<std::string> cells;
        for (const auto& field : row.fields())
            cells.emplace_back(field.second);
        rows.push_back(cells);
    }
    return rows;
}

const Case cases[] = {
    {"plain rows", "a,b\n1,2\n3,4\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}, nullptr, nullptr},
    {"no final line end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, nullptr, nullptr},
    {"CR LF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, nullptr, nullptr},
    {"lone CR line ends", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, nullptr, nullptr},
    {"doubled quotes", "a,b\n\"say \"\"hi\"\"\",x\n", {{"a", "b"}, {"say \"hi\"", "x"}}, nullptr, nullptr},
    {"a quote alone in quotes", "a,b\n\"\"\"\",x\n", {{"a", "b"}, {"\"", "x"}}, nullptr, nullptr},
    {"quoted comma", "a,b\n\"Adams, Ann\",x\n", {{"a", "b"}, {"Adams, Ann", "x"}}, nullptr, nullptr},
    {"quoted LF", "a,b\n\"two\nlines\",x\n", {{"a", "b"}, {"two\nlines", "x"}}, nullptr, nullptr},
    {"quoted CR LF", "a,b\r\n\"two\r\nlines\",x\r\n", {{"a", "b"}, {"two\r\nlines", "x"}}, nullptr, nullptr},
    {"empty quoted field", "a,b\n\"\",x\n", {{"a", "b"}, {"", "x"}}, nullptr, nullptr},
    {"trailing comma", "a,b,\n1,2,\n", {{"a", "b", ""}, {"1", "2", ""}}, nullptr, nullptr},
    {"line of empty cells", "a,b\n,\n", {{"a", "b"}, {"", ""}}, nullptr, nullptr},
    {"blank line between rows", "a,b\n1,2\n\n3,4\n", {{"a", "b"}, {"1", "2"}, {}, {"3", "4"}}, nullptr, nullptr},
    {"blanks around an unquoted cell", "a,b\n  1 , 2\n", {{"a", "b"}, {"  1 ", " 2"}}, nullptr, nullptr},
    {"blanks around cells inside a line", "a,b\n1 ,\t2\t\n", {{"a", "b"}, {"1 ", "\t2\t"}}, nullptr, nullptr},
    {"a line of blanks", "a,b\n1,2\n \t\n3,4\n", {{"a", "b"}, {"1", "2"}, {" \t"}, {"3", "4"}}, nullptr, nullptr},
    {"blanks around header names", " a,b \n1,2\n", {{" a", "b "}, {"1", "2"}}, nullptr, nullptr},
    {"text after a closing quote", "a,b\n\"Ann\"x,2\n", {}, "',' expected after '\"'",
        "line 2 has text after the closing quote of a field"},
    {"blank after a closing quote", "a,b\n\"Ann\" ,2\n", {}, "',' expected after '\"'",
        "line 2 has text after the closing quote of a field"},
    {"blank after a closing quote at a line's end", "a,b\n1,\"Ann\" \n", {}, "',' expected after '\"'",
        "line 2 has text after the closing quote of a field"},
    // Python takes a quote inside a field that began without one as a letter; RFC 4180 wants
    // such a field quoted, and this reader refuses it rather than guess.
    {"blank before an opening quote", "a,b\n1, \"Ann\"\n", {{"a", "b"}, {"1", " \"Ann\""}}, nullptr,
        "line 2 has a quote inside a field that does not begin with one; a field that holds quotes is written "
        "in quotes, each of its quotes doubled"},
    {"tab before an opening quote", "a,b\n1,\t\"Ann\"\n", {{"a", "b"}, {"1", "\t\"Ann\""}}, nullptr,
        "line 2 has a quote inside a field that does not begin with one; a field that holds quotes is written "
        "in quotes, each of its quotes doubled"},
    {"quote inside an unquoted cell", "a,b\nO\"Neil,2\n", {{"a", "b"}, {"O\"Neil", "2"}}, nullptr,
        "line 2 has a quote inside a field that does not begin with one; a field that holds quotes is written "
        "in quotes, each of its quotes doubled"},
    {"unclosed quote swallows the rows", "a,b\n1,2\n\"Ann Adams,Abe Adams\n3,4\n5,6\n", {}, "unexpected end of data",
        "line 3 begins a quoted field that is never closed"},
    {"unclosed after a doubled quote", "a,b\n1,\"x\"\"", {}, "unexpected end of data",
        "line 2 begins a quoted field that is never closed"},
    {"a quote alone", "\"", {}, "unexpected end of data", "line 1 begins a quoted field that is never closed"},
};

}

TEST(CsvPythonTable, ReadsAsPythonsCsvModuleDoes)
{
    for (const Case& c : cases) {
        if (c.refusal) {
            try {
                parse_csv_text(c.text);
                ADD_FAILURE() << c.name << ": read, though it is refused";
            } catch (const CsvError& error) {
                EXPECT_EQ(std::string(error.what()), c.refusal) << c.name;
            }
            continue;
        }
        ASSERT_EQ(c.python_error, nullptr) << c.name << ": Python refuses what is read here";
        EXPECT_EQ(read_here(parse_csv_text(c.text)), as_uploaded(c.python_rows)) << c.name;
    }
}
