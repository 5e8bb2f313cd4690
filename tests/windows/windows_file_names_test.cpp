#include "app/record_store.h"

#include "tests/app/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The names in a folder as Windows spells them.
std::vector<std::wstring> wide_names_in(const fs::path& folder)
{
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().wstring());
    return names;
}

}

// The names are UTF-8 text in the program and UTF-16 on the disk, the stale files of a save
// killed on such a file included.
TEST(WindowsFileNames, ANameOutsideAsciiIsWrittenAsUtf16AndItsStaleFilesGo)
{
    TempFolder home;
    RecordStore store(home.path());
    const RecordList members = {{{"mfad", "Jos\xC3\xA9"}, {"mfsn", "Dvo\xC5\x99\xC3\xA1k"}}};
    const fs::path data = store.data_dir();
    write_file(data / L".MFJos\u00e9.json.Stale1.tmp", "left by a killed save");

    store.save("MFJos\xC3\xA9", members);
    EXPECT_EQ(wide_names_in(data), std::vector<std::wstring>{L"MFJos\u00e9.json"});
    EXPECT_EQ(store.load("MFJos\xC3\xA9").records, members);
    EXPECT_EQ(store.report_path("Jos\xC3\xA9", "Member_Roster"),
        home.path() / "Velmora" / "Reports" / L"Jos\u00e9" / "Member_Roster.pdf");
}
