/*
 * Checks how the documents folder is read from the current user's "Personal" registry value:
 * variables are expanded, a plain path is taken as it stands, and an empty or absent value gives
 * no folder. The test changes the real registry, so PersonalValue brackets it with a save and a
 * restore.
 */
#include "platform/registry_documents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <windows.h>

namespace {

const wchar_t* const shell_folders = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Sets the "Personal" value for one test, or removes it, and puts back what stood there.
class PersonalValue {
public:
    PersonalValue()
    {
        ::RegCreateKeyExW(HKEY_CURRENT_USER, shell_folders, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        // Goes in as the buffer's room in bytes and comes back as the length of the value, which
        // the destructor needs to write it back.
        DWORD size = sizeof saved_;
        had_value_ = ::RegQueryValueExW(key_, L"Personal", nullptr, &saved_type_, reinterpret_cast<BYTE*>(saved_), &size)
            == ERROR_SUCCESS;
        saved_size_ = size;
    }
    ~PersonalValue()
    {
        if (had_value_)
            ::RegSetValueExW(key_, L"Personal", 0, saved_type_, reinterpret_cast<const BYTE*>(saved_), saved_size_);
        else
            ::RegDeleteValueW(key_, L"Personal");
        ::RegCloseKey(key_);
    }
    void set(const std::wstring& text, DWORD type)
    {
        ::RegSetValueExW(key_, L"Personal", 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    void remove() { ::RegDeleteValueW(key_, L"Personal"); }

private:
    HKEY key_ = nullptr;
    bool had_value_ = false;
    DWORD saved_type_ = 0;
    wchar_t saved_[4096] = {};
    DWORD saved_size_ = 0;
};

}

TEST(RegistryDocumentsDir, ExpandsTheVariablesOfThePersonalShellFolder)
{
    // Lives to the end of the test, so the user's value comes back even when an expectation fails.
    PersonalValue personal;
    ::SetEnvironmentVariableW(L"VELMORA_TEST_HOME", L"C:\\Users\\Zo\u00EB");
    personal.set(L"%VELMORA_TEST_HOME%\\Dokumente", REG_EXPAND_SZ);
    EXPECT_EQ(registry_documents_dir(), std::filesystem::path(L"C:\\Users\\Zo\u00EB\\Dokumente"));
    personal.set(L"D:\\Docs", REG_SZ);
    EXPECT_EQ(registry_documents_dir(), std::filesystem::path(L"D:\\Docs"));
    personal.set(L"", REG_SZ);
    EXPECT_EQ(registry_documents_dir(), std::nullopt);
    personal.remove();
    EXPECT_EQ(registry_documents_dir(), std::nullopt);
}
