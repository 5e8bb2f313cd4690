#include "uploads/csv_table.h"

#include "../app/temp_folder.h"

#include <gtest/gtest.h>


namespace {

// Each row as "key=value|key=value".
std::vector<std::string> described(const RecordList& rows)
{
    std::vector<std::string> out;
    for (const Record& row : rows) {
        std::string line;
        for (const auto& [key, value] : row.fields())
            line += (line.empty() ? "" : "|") + key + "=" + value;
        out.push_back(line);
    }
    return out;
}

}

TEST(CsvTable, RowsByHeaderName)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"plain", "a,b\n1,2\n3,4", {"a=1|b=2", "a=3|b=4"}},
        {"CR LF line ends", "a,b\r\n1,2\r\n3,4\r\n", {"a=1|b=2", "a=3|b=4"}},
        {"short row and extra cells", "a,b\n1\n3,4,5", {"a=1|b=", "a=3|b=4"}},
        {"cells trimmed, unicode blanks too", "a,b\n  x ,\t\xC2\xA0y\xC2\xA0\n", {"a=x|b=y"}},
        {"quoted comma, doubled quote, line break", "a,b\n\"x, \"\"q\"\"\",\"two\r\nlines\"\n",
            {"a=x, \"q\"|b=two\r\nlines"}},
        {"empty lines skipped", "a,b\n\n1,2\r\n\r\n\n3,4\n\n", {"a=1|b=2", "a=3|b=4"}},
        {"a line of empty cells is a row", "a,b\n1,2\n,\n", {"a=1|b=2", "a=|b="}},
        {"header only", "a,b\n", {}},
        {"nothing at all", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(described(parse_csv_text(c.text).rows), c.rows) << c.name;
}

TEST(CsvTable, HeaderNamesKeepTheirBlanks)
{
    const CsvTable table = parse_csv_text("mfad, mfsp\nx,y\n");
    EXPECT_EQ(table.header, (std::vector<std::string>{"mfad", " mfsp"}));
    EXPECT_EQ(table.rows.at(0).get("mfsp"), "");
    EXPECT_EQ(table.rows.at(0).get(" mfsp"), "y");
}

TEST(CsvTable, BothSpreadsheetEncodingsReadTheSameNames)
{
    TempFolder folder;
    const std::filesystem::path utf8 = folder.path() / "utf8.csv";
    const std::filesystem::path ansi = folder.path() / "ansi.csv";
    write_file(utf8, "\xEF\xBB\xBFmfsn,mfnm1\r\nM\xC3\xBCller,J\xC3\xBCrgen \xE2\x80\x93 Sr\r\n");
    write_file(ansi, "mfsn,mfnm1\r\nM\xFCller,J\xFCrgen \x96 Sr\r\n");
    const CsvFile from_utf8 = read_csv_file(utf8);
    const CsvFile from_ansi = read_csv_file(ansi);
    ASSERT_EQ(from_utf8.status, CsvFileStatus::Read);
    ASSERT_EQ(from_ansi.status, CsvFileStatus::Read);
    EXPECT_EQ(described(from_utf8.table.rows), (std::vector<std::string>{"mfsn=M\xC3\xBCller|mfnm1=J\xC3\xBCrgen \xE2\x80\x93 Sr"}));
    EXPECT_EQ(described(from_ansi.table.rows), described(from_utf8.table.rows));
}

TEST(CsvTable, FilesThatCannotBeRead)
{
    TempFolder folder;
    EXPECT_EQ(read_csv_file(folder.path() / "none.csv").status, CsvFileStatus::Missing);

    const CsvFile directory = read_csv_file(folder.path());
    EXPECT_EQ(directory.status, CsvFileStatus::Failed);
    EXPECT_NE(directory.failure.find("is a folder, not a file"), std::string::npos);

    // A device (such as /dev/zero, which never ends) is no upload file.
    const CsvFile device = read_csv_file("/dev/null");
    EXPECT_EQ(device.status, CsvFileStatus::Failed);
    EXPECT_NE(device.failure.find("is not a plain file"), std::string::npos) << device.failure;

    // A spreadsheet's own format (a zip archive) renamed to .csv.
    const std::filesystem::path workbook = folder.path() / "book.csv";
    write_file(workbook, std::string("PK\x03\x04\x14\x00\x06\x00", 8) + "[Content_Types].xml");
    const CsvFile binary = read_csv_file(workbook);
    EXPECT_EQ(binary.status, CsvFileStatus::Failed);
    EXPECT_NE(binary.failure.find("is not a text file"), std::string::npos) << binary.failure;
    EXPECT_NE(binary.trace.find("decode the text"), std::string::npos) << binary.trace;
}
