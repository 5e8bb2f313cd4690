/*
 * Checks that the initial passwords are read from a settings file written into a temporary folder,
 * and that the password hasher produces salted hashes which only verify can match to a password.
 */
#include "app/install_settings.h"
#include "app/password_hash.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void write_settings(const std::filesystem::path& folder, const std::string& text)
{
    std::ofstream(folder / INSTALL_SETTINGS_FILE) << text;
}

TEST(InstallSettings, ReadsBothPasswordsAndIgnoresCommentsAndBlanks)
{
    TempFolder folder;
    // Only the first = divides the line and a ; inside the value starts no comment, so admin gives
    // "Se=cret;1" once the outer blanks are trimmed.
    write_settings(folder.path(), "; initial passwords\n[initial-passwords]\n  admin = Se=cret;1 \nnewuser=Other\n");
    const InstallSettings settings = read_install_settings(folder.path());
    EXPECT_EQ(settings.admin_password, "Se=cret;1");
    EXPECT_EQ(settings.newuser_password, "Other");
}

TEST(InstallSettings, MissingFileOrEmptyValueLeavesThePasswordUnset)
{
    TempFolder folder;
    EXPECT_FALSE(read_install_settings(folder.path()).admin_password);
    // An empty value counts as no password, the same as a missing file.
    write_settings(folder.path(), "admin=\nnewuser=Other\n");
    const InstallSettings settings = read_install_settings(folder.path());
    EXPECT_FALSE(settings.admin_password);
    EXPECT_EQ(settings.newuser_password, "Other");
}

TEST(PasswordHasher, HashIsSaltedArgon2idAndVerifiesOnlyThePassword)
{
    const PasswordHasher hasher(PasswordHasher::Cost::Minimum);
    const std::string first = hasher.hash("Start-Pw1");
    const std::string second = hasher.hash("Start-Pw1");
    EXPECT_TRUE(PasswordHasher::is_hash(first));
    // Equal passwords hash differently, so stored hashes cannot be compared as text.
    EXPECT_NE(first, second);
    EXPECT_TRUE(hasher.verify(first, "Start-Pw1"));
    EXPECT_FALSE(hasher.verify(first, "start-Pw1"));
    // A stored hash does not pass as its own password.
    EXPECT_FALSE(hasher.verify(first, first));
    EXPECT_FALSE(PasswordHasher::is_hash("plain-secret"));
}

}
