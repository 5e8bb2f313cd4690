/*
 * Feeds small CSV texts to parse_csv_text and files to read_csv_file, and compares the header,
 * rows, status and failure text that come back. Tests on files write their bytes into a TempFolder
 * and read the path back. Rows arrive in the table or, when a CsvReading has a take_row, one by
 * one in that callback. Bad text makes parse_csv_text throw CsvError, while read_csv_file gives
 * status Failed with the path ahead of the same message.
 */
#include "uploads/csv_table.h"

#include "../app/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each row as "key=value|key=value".
std::vector<std::string> described(const RecordList& rows)
{
    // Fields are joined in the record's own order, so comparing these texts also checks the order
    // of the columns.
    std::vector<std::string> out;
    for (const Record& row : rows) {
        std::string line;
        // The bar goes in once line holds something, and a field adds at least its "=", so a row
        // of empty cells still reads "a=|b=".
        for (const auto& [key, value] : row.fields())
            line += (line.empty() ? "" : "|") + std::string(key) + "=" + std::string(value);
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
    // Rows are fitted to the header's width: under "a,b" the line "1" gives a=1|b= and "3,4,5"
    // gives a=3|b=4, its third cell dropped. The bytes C2 A0 are a no-break space in UTF-8.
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
    // Cells lose their blanks but header names do not, so "mfsp" names no field here and get
    // answers with an empty string.
    EXPECT_EQ(table.rows.at(0).get("mfsp"), "");
    EXPECT_EQ(table.rows.at(0).get(" mfsp"), "y");
}

TEST(CsvTable, BothSpreadsheetEncodingsReadTheSameNames)
{
    TempFolder folder;
    const std::filesystem::path utf8 = folder.path() / "utf8.csv";
    const std::filesystem::path ansi = folder.path() / "ansi.csv";
    // The text begins with a UTF-8 byte order mark; left in place it would become part of the
    // first name, and mfsn would not be found.
    write_file(utf8, "\xEF\xBB\xBFmfsn,mfnm1\r\nM\xC3\xBCller,J\xC3\xBCrgen \xE2\x80\x93 Sr\r\n");
    // The same words in Windows-1252, one byte a letter. Byte 96 is an en dash there but a control
    // character in ISO 8859-1, so reading the file as the latter would not match.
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
    // A path with nothing at it has a status of its own, apart from Failed, so a caller can tell
    // the two apart.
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
    // The length 8 is given because the bytes hold zeros, and a string made from the bare literal
    // would end at the first of them.
    write_file(workbook, std::string("PK\x03\x04\x14\x00\x06\x00", 8) + "[Content_Types].xml");
    const CsvFile binary = read_csv_file(workbook);
    EXPECT_EQ(binary.status, CsvFileStatus::Failed);
    EXPECT_NE(binary.failure.find("is not a text file"), std::string::npos) << binary.failure;
    EXPECT_NE(binary.trace.find("decode the text"), std::string::npos) << binary.trace;
}

// The line named is the one where the quoted field began, counted as a text editor shows
// the file: quoted line breaks before it count.
TEST(CsvTable, AnUnclosedQuoteNamesTheLineWhereItsFieldBegan)
{
    try {
        parse_csv_text("kdad,kdsp,kdsn,kdnm1\r\nadm01,SP01,Adams,\"Ann\r\nand Abe\"\r\nadm01,SP01,Baker,\"Bea Baker,Bo\r\n"
                       "adm01,SP01,Cole,Cy\r\n");
        FAIL() << "read";
    } catch (const CsvError& error) {
        EXPECT_STREQ(error.what(), "line 4 begins a quoted field that is never closed");
    }
}

TEST(CsvTable, KeepsOnlyTheColumnsAsked)
{
    // Kept columns come in the order asked, not the file's. Of the two mfsn columns the first
    // counts, so Adams is kept and not Other; mfgc is not in the header and gets no field. The row
    // "3" reaches neither kept column, so both are empty. The header itself stays whole.
    const CsvTable table = parse_csv_text("x,mfsn,y,mfad,mfsn\n1,Adams,2,adm01,Other\n3\n", {"mfad", "mfsn", "mfgc"});
    EXPECT_EQ(table.header, (std::vector<std::string>{"x", "mfsn", "y", "mfad", "mfsn"}));
    EXPECT_EQ(described(table.rows), (std::vector<std::string>{"mfad=adm01|mfsn=Adams", "mfad=|mfsn="}));
}

TEST(CsvTable, AHeaderOfTooManyColumnsIsRefusedAsItIsRead)
{
    // The loop goes one past the limit and writes c0 to c500, each followed by a comma.
    std::string header;
    for (std::size_t column = 0; column <= most_upload_columns; ++column)
        header += "c" + std::to_string(column) + ",";
    // The search starts before the final comma and finds the one ahead of c500, so the cut leaves
    // c0 to c499: exactly 500 columns, the most that is accepted.
    EXPECT_NO_THROW(parse_csv_text(header.substr(0, header.rfind(',', header.size() - 2)) + "\n1\n"));
    // A row of many cells under a narrow header keeps only the header's.
    EXPECT_EQ(parse_csv_text("a\n1" + std::string(100000, ',') + "\n").rows.at(0).fields().size(), 1u);
    try {
        parse_csv_text(header + "\n1\n");
        FAIL() << "read";
    } catch (const CsvError& error) {
        EXPECT_STREQ(error.what(), "the header line has more than 500 columns, far more than an upload file needs");
    }
}

TEST(CsvTable, FilesWithoutAHeaderLine)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "empty.csv";
    // In turn: no bytes, a byte order mark alone, one empty quoted cell, line ends alone, and a
    // first line of blank cells. The last shows that the reader does not go on to take "1,2" as
    // the header.
    for (const std::string text : {"", "\xEF\xBB\xBF", "\"\"", "\r\n\r\n", ",, \n1,2\n"}) {
        write_file(file, text);
        EXPECT_EQ(read_csv_file(file).status, CsvFileStatus::NoHeader) << text;
    }
    write_file(file, "mfad\n");
    EXPECT_EQ(read_csv_file(file).status, CsvFileStatus::Read);
}

TEST(CsvTable, AHeaderRefusedStopsBeforeAnyRow)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "kids.csv";
    write_file(file, "kdad,kdsn\nadm01,Adams\nadm01,\"never closed\n");
    std::vector<std::string> seen;
    CsvReading reading;
    reading.check_header = [&seen](const std::vector<std::string>& header) -> std::optional<std::string> {
        seen = header;
        return "wrong kind";
    };
    const CsvFile read = read_csv_file(file, reading);
    EXPECT_EQ(read.status, CsvFileStatus::Refused);
    // The text returned by check_header becomes the failure as it stands, without the path that
    // other failures carry.
    EXPECT_EQ(read.failure, "wrong kind");
    EXPECT_EQ(seen, (std::vector<std::string>{"kdad", "kdsn"}));
    EXPECT_TRUE(read.table.rows.empty());
}

TEST(CsvTable, AFileLargerThanAnUploadIsRefusedUnread)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "large.csv";
    write_file(file, "a,b\n");
    // Sets the length to one byte over the limit without the test having to write 64 MB; the added
    // bytes read as zeros.
    std::filesystem::resize_file(file, largest_upload_file + 1);
    const CsvFile read = read_csv_file(file);
    EXPECT_EQ(read.status, CsvFileStatus::Failed);
    EXPECT_EQ(read.failure, file.string() + " is larger than 64 MB, far more than any membership's upload file");
}

TEST(CsvTable, AFileMixingUtf8AndWindows1252IsRefusedAtItsFirstLineThatIsNotUtf8)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "mixed.csv";
    write_file(file, "mfsn,mfnm1\r\nGarcia,Jos\xC3\xA9 Garc\xC3\xAD" "a\r\nMuller,\"M\xFCller,\r\nJ\xFCrgen\"\r\n");
    const CsvFile read = read_csv_file(file);
    EXPECT_EQ(read.status, CsvFileStatus::Failed);
    EXPECT_EQ(read.failure, file.string() + ": line 3 is not valid UTF-8 while other lines are, so the file mixes "
                                            "two encodings; save it again from the spreadsheet as \"CSV UTF-8\"");
}

// Opening a named pipe for reading waits for a writer; the reader opens without waiting and
// refuses what the open handle shows to be no plain file, even when the path changes between
// the look at it and the open.
TEST(CsvTable, APathThatBecomesAPipeIsRefusedWithoutWaiting)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "members.csv";
    const std::filesystem::path plain = folder.path() / "plain";
    const std::filesystem::path pipe = folder.path() / "pipe";
    // The reads run in a child process because a read stuck opening a pipe could not be ended from
    // within; the parent can kill the whole child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<bool> reading = true;
        std::thread swapping([&] {
            // Each rename replaces file in one step, so once made the path always exists and turns
            // from plain file to pipe and back while the main thread reads it.
            while (reading) {
                write_file(plain, "a,b\n1,2\n");
                std::filesystem::rename(plain, file);
                ::mkfifo(pipe.c_str(), 0600);
                std::filesystem::rename(pipe, file);
            }
        });
        int refused = 0;
        const auto enough = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Only Failed is counted: a read may also find the plain file, or nothing before the first
        // rename.
        while (std::chrono::steady_clock::now() < enough)
            refused += read_csv_file(file).status == CsvFileStatus::Failed;
        reading = false;
        swapping.join();
        // _Exit leaves at once, without running destructors or the rest of the test program in the
        // child. Code 0 means that at least one read was refused, 2 that none was.
        std::_Exit(refused > 0 ? 0 : 2);
    }
    int status = 0;
    // The child reads for about two seconds, so twenty leave ample room on a slow machine before
    // it is taken to be stuck.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "a read waited on the pipe";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no read met the pipe";
}

// Rows handed on as they are read hold every kept column in the order asked for, whatever the
// header's order, and the table keeps none.
TEST(CsvTable, RowsTakenAsTheyAreReadHoldEveryKeptColumnInOrder)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "members.csv";
    write_file(file, "x,mfsn,y,mfad,mfsn\r\n1, Adams ,2,adm01,Other\r\n3\r\n4,Baker\r\n");
    std::vector<std::string> taken;
    CsvReading reading;
    // mfgc is not in the header, yet each row has an empty cell for it, so a taker can rely on
    // positions: the line "3" gives "[][][]". Rows kept in the table leave such a column out
    // instead.
    reading.kept = {"mfad", "mfsn", "mfgc"};
    reading.take_row = [&taken](const std::vector<std::string_view>& cells) {
        std::string line;
        for (const std::string_view cell : cells)
            line += "[" + std::string(cell) + "]";
        taken.push_back(line);
    };
    const CsvFile read = read_csv_file(file, reading);
    ASSERT_EQ(read.status, CsvFileStatus::Read);
    EXPECT_TRUE(read.table.rows.empty());
    EXPECT_EQ(taken, (std::vector<std::string>{"[adm01][Adams][]", "[][][]", "[][Baker][]"}));
}

// Rows are taken on a thread of their own, in batches: every row of a file of many batches
// comes in the file's order and whole, all taken once the reading returns.
TEST(CsvTable, RowsTakenAsTheyAreReadComeInTheFilesOrderAcrossBatches)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "members.csv";
    std::string text = "mfsn,mfad\n";
    // The second cell grows by 0 to 39 letters, so rows differ in length and a cell cut short or
    // mixed with another row's would show.
    for (int row = 0; row < 1000; ++row)
        text += "Family" + std::to_string(row) + ",adm" + std::string(std::size_t(row % 40), 'x') + "\n";
    write_file(file, text);
    std::vector<std::string> taken;
    CsvReading reading;
    reading.kept = {"mfad", "mfsn"};
    reading.take_row = [&taken](const std::vector<std::string_view>& cells) {
        // cells follows the order of kept, so cells[1] is mfsn although the file has that column
        // first.
        taken.push_back(std::string(cells[1]) + "|" + std::string(cells[0]));
    };
    ASSERT_EQ(read_csv_file(file, reading).status, CsvFileStatus::Read);
    ASSERT_EQ(taken.size(), 1000u);
    for (int row = 0; row < 1000; ++row)
        EXPECT_EQ(taken[std::size_t(row)], "Family" + std::to_string(row) + "|adm" + std::string(std::size_t(row % 40), 'x'));
}

// A failure of the row taker ends its taking and comes out of the reading; a file that turns
// out not to be CSV after many rows are taken fails as any other, the taking stopped.
TEST(CsvTable, ATakerThatFailsOrAFileBadAfterManyRowsEndsTheReading)
{
    // It has no base class, so a handler for std::exception would not catch it; the test asks that
    // this very type comes out, not a status of Failed.
    struct TakerFailure {};
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "members.csv";
    std::string rows = "mfsn\n";
    for (int row = 0; row < 1000; ++row)
        rows += "Family" + std::to_string(row) + "\n";
    write_file(file, rows);
    int taken = 0;
    CsvReading reading;
    reading.kept = {"mfsn"};
    reading.take_row = [&taken](const std::vector<std::string_view>&) {
        if (++taken == 300)
            throw TakerFailure();
    };
    EXPECT_THROW(read_csv_file(file, reading), TakerFailure);
    EXPECT_EQ(taken, 300);

    write_file(file, rows + "\"never closed\n" + rows);
    taken = 0;
    reading.take_row = [&taken](const std::vector<std::string_view>&) { ++taken; };
    const CsvFile read = read_csv_file(file, reading);
    EXPECT_EQ(read.status, CsvFileStatus::Failed);
    EXPECT_EQ(read.failure, file.string() + ": line 1002 begins a quoted field that is never closed");
    // Reading and taking run on separate threads, so how many rows were taken before the stop can
    // vary; only the upper bound is fixed.
    EXPECT_LE(taken, 1000);
}
