#include "platform/folders.h"

#include "tests/app/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// A build folder holds the program and its pictures side by side.
TEST(ProgramFiles, ABuildFindsEverythingBesideTheExecutable)
{
    TempFolder root;
    write_file(root.path() / "build" / "login.png", "");
    const ProgramFiles files = locate_program_files(root.path() / "build", root.path() / "config", "/etc/velmora");
    EXPECT_EQ(files.folder, root.path() / "build");
    EXPECT_FALSE(files.packaged_settings);
}

// Installed (or unpacked anywhere), usr/bin/velmora finds usr/share/velmora, even with a
// picture missing, and its settings are the user's own file, else the system's.
TEST(ProgramFiles, AnInstallationFindsTheSharedDataFolder)
{
    TempFolder root;
    std::filesystem::create_directories(root.path() / "usr" / "bin");
    std::filesystem::create_directories(root.path() / "usr" / "share" / "velmora");
    const ProgramFiles files = locate_program_files(root.path() / "usr" / "bin", root.path() / "config", "/etc/velmora");
    EXPECT_EQ(files.folder, root.path() / "usr" / "share" / "velmora");
    ASSERT_TRUE(files.packaged_settings);
    EXPECT_EQ(files.packaged_settings->user_file, root.path() / "config" / "Velmora" / "velmora-install.ini");
    EXPECT_EQ(files.packaged_settings->system_file, std::filesystem::path("/etc/velmora/velmora-install.ini"));
}

}
