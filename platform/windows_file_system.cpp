/*
 * Implements the FileSystem interface with Win32 handles. A save takes a temporary file from
 * create_temporary, writes and flushes it, then calls replace, which renames it over the target;
 * one dropped without replace is deleted as its handle closes. The sharing rights chosen at
 * opening do the work of a lock: remove_if_stale can open a temporary for deleting only while no
 * save holds it. Errors leave as std::system_error, but a missing file is an ordinary answer when
 * opening for reading or removing stale files.
 */
#ifdef _WIN32

#include "platform/file_system.h"

#include <random>
#include <system_error>
#include <vector>

#include <windows.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(DWORD error)
{
    throw std::system_error(static_cast<int>(error), std::system_category());
}

// Must come straight after the failed call, since a later system call may overwrite the last
// error.
[[noreturn]] void fail_with_last_error() { fail(::GetLastError()); }

// Owns one handle and cannot be copied, so it is closed once. INVALID_HANDLE_VALUE, which
// CreateFileW returns on failure, marks it as empty, and closing an empty one does nothing.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void close()
    {
        if (valid())
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

BY_HANDLE_FILE_INFORMATION information_of(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information {};
    if (!::GetFileInformationByHandle(handle, &information))
        fail_with_last_error();
    return information;
}

// The high half is widened before the shift, which would otherwise exceed a DWORD's 32 bits. High
// 1 and low 5 give 4294967301.
std::uint64_t joined(DWORD high, DWORD low) { return (std::uint64_t(high) << 32) | low; }

FileStamp stamp_of(HANDLE handle)
{
    const BY_HANDLE_FILE_INFORMATION information = information_of(handle);
    // Size, last write time in Windows' 100-nanosecond ticks, and the file index, which tells
    // apart two files of equal size and time.
    return FileStamp{joined(information.nFileSizeHigh, information.nFileSizeLow),
        static_cast<std::int64_t>(
            joined(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime)),
        joined(information.nFileIndexHigh, information.nFileIndexLow)};
}

// A file on a disk: not a device (CON, NUL, COM1 ...), a pipe, a folder or a link.
bool is_plain_file(HANDLE handle)
{
    // Asked first, because information_of may throw for a pipe or a device instead of letting this
    // return false.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return false;
    const DWORD attributes = information_of(handle).dwFileAttributes;
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

bool is_missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Marks an open file, opened with DELETE access, to be removed when its handle closes.
bool delete_on_close(HANDLE handle)
{
    FILE_DISPOSITION_INFO disposition {};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
}

class WindowsReadableFile : public FileSystem::ReadableFile {
public:
    explicit WindowsReadableFile(HANDLE handle) : handle_(handle) {}

    bool is_regular() override { return is_plain_file(handle_.get()); }
    FileStamp stamp() override { return stamp_of(handle_.get()); }
    std::size_t read(char* buffer, std::size_t size) override
    {
        // Capped at 1 GiB because ReadFile counts in a DWORD: an uncapped 4 GiB would become 0 and
        // its result look like the end of the file. A caller may therefore get less than it asked
        // for.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 30));
        DWORD got = 0;
        if (!::ReadFile(handle_.get(), buffer, wanted, &got, nullptr))
            fail_with_last_error();
        return got;
    }

private:
    Handle handle_;
};

// Opened without sharing the right to delete or rename it, so no other save can remove it
// while it is open: that is what makes it owned by its save.
class WindowsTemporaryFile : public FileSystem::TemporaryFile {
public:
    WindowsTemporaryFile(HANDLE handle, fs::path path) : handle_(handle), path_(std::move(path)) {}
    ~WindowsTemporaryFile() override
    {
        // The handle member closes only after this body has run, so the mark is set in time to
        // remove the file. After a successful replace the file is the target and must stay.
        if (!replaced_)
            delete_on_close(handle_.get());
    }

    const fs::path& path() const override { return path_; }

    void write(std::string_view piece) override
    {
        // Goes on until the whole piece is written, in steps of at most 1 GiB: 2.5 GiB takes at
        // least three calls. An empty piece writes nothing.
        while (!piece.empty()) {
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(piece.size(), 1 << 30));
            DWORD written = 0;
            if (!::WriteFile(handle_.get(), piece.data(), wanted, &written, nullptr))
                fail_with_last_error();
            piece.remove_prefix(written);
        }
    }

    void flush_to_disk() override
    {
        if (!::FlushFileBuffers(handle_.get()))
            fail_with_last_error();
    }

    FileStamp stamp() override { return stamp_of(handle_.get()); }

    // Renamed through its own handle, which no other program can have open for deleting;
    // flushed again, so the new name is on the disk too.
    void replace(const fs::path& target) override
    {
        const std::wstring name = target.wstring();
        // FILE_RENAME_INFO ends in a variable-length name, so the buffer holds the structure plus
        // the name's bytes. The structure's own one-character array leaves room for a terminating
        // zero, which the vector has already filled in.
        std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
        auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
        rename->ReplaceIfExists = TRUE;
        rename->RootDirectory = nullptr;
        // Counted in bytes without the terminator: a name of 10 characters gives 20.
        rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
        std::copy(name.begin(), name.end(), rename->FileName);
        if (!::SetFileInformationByHandle(handle_.get(), FileRenameInfo, rename, static_cast<DWORD>(buffer.size())))
            fail_with_last_error();
        // Set only once the rename has succeeded, so after a failure the destructor still removes
        // the temporary file.
        replaced_ = true;
        ::FlushFileBuffers(handle_.get());
        handle_.close();
    }

private:
    Handle handle_;
    fs::path path_;
    bool replaced_ = false;
};

std::string unique_part()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random(std::random_device{}());
    // Both bounds are included. The array has 63 elements with its terminating zero, so the last
    // index to pick is 61, the digit 9.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string part(6, ' ');
    for (char& c : part)
        c = letters[pick(random)];
    return part;
}

class WindowsFileSystem : public FileSystem {
public:
    std::unique_ptr<ReadableFile> open_for_reading(const fs::path& file) override
    {
        // Folders open too, so that they are refused as no plain file like a pipe or device.
        const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            // A missing file or folder on the path gives null; any other failure throws.
            if (is_missing(error))
                return nullptr;
            fail(error);
        }
        return std::make_unique<WindowsReadableFile>(handle);
    }

    std::unique_ptr<TemporaryFile> create_temporary(
        const fs::path& folder, std::string_view name_start, std::string_view name_end) override
    {
        for (int attempt = 0;; ++attempt) {
            const fs::path path = folder / path_from_utf8(std::string(name_start) + unique_part() + std::string(name_end));
            // DELETE access is needed both for the rename in replace and for delete_on_close.
            // CREATE_NEW fails on an existing name, so another save's file is never opened or
            // emptied.
            const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE)
                return std::make_unique<WindowsTemporaryFile>(handle, path);
            const DWORD error = ::GetLastError();
            // Only a name already taken is worth another try with new letters; after 101 attempts
            // that error is thrown too.
            if (error != ERROR_FILE_EXISTS || attempt == 100)
                fail(error);
        }
    }

    void link(const fs::path& existing, const fs::path& new_name) override
    {
        if (::CreateHardLinkW(new_name.c_str(), existing.c_str(), nullptr))
            return;
        const DWORD error = ::GetLastError();
        // Turned into the portable file_exists code, which the POSIX version's EEXIST also equals,
        // so a caller can test for a taken name alike on both systems.
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
            throw std::system_error(std::make_error_code(std::errc::file_exists));
        fail(error);
    }

    void remove(const fs::path& file) override
    {
        if (!::DeleteFileW(file.c_str()))
            fail_with_last_error();
    }

    std::vector<std::string> names_in(const fs::path& folder) override
    {
        WIN32_FIND_DATAW found {};
        const HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            fail_with_last_error();
        std::vector<std::string> names;
        // Stays at this value until the loop ends, when the comma expression below stores the real
        // reason and yields false. It is read before FindClose, which could change it; anything
        // but the normal end of the listing throws.
        DWORD error = ERROR_NO_MORE_FILES;
        do {
            const std::wstring_view name = found.cFileName;
            if (name != L"." && name != L"..")
                names.push_back(utf8_of(fs::path(name)));
        } while (::FindNextFileW(search, &found) || ((error = ::GetLastError()), false));
        ::FindClose(search);
        if (error != ERROR_NO_MORE_FILES)
            fail(error);
        return names;
    }

    // A running save has the file open without sharing the right to delete it, so opening it
    // for deleting fails with a sharing violation.
    bool remove_if_stale(const fs::path& temporary) override
    {
        // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than its target, so the check
        // below refuses it. FILE_READ_ATTRIBUTES is what that check needs to read the attributes.
        Handle handle(::CreateFileW(temporary.c_str(), DELETE | FILE_READ_ATTRIBUTES,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!handle.valid()) {
            const DWORD error = ::GetLastError();
            // Already gone or still held by its save: neither is an error, and nothing was
            // removed.
            if (is_missing(error) || error == ERROR_SHARING_VIOLATION)
                return false;
            fail(error);
        }
        if (!is_plain_file(handle.get()))
            return false;
        // The file goes when the handle closes on return. Marking the open handle, not the path,
        // ensures that the file removed is the one just checked.
        if (!delete_on_close(handle.get()))
            fail_with_last_error();
        return true;
    }

    // The rename in replace is flushed with its file.
    void sync_folder(const fs::path&) override {}
};

}

void create_private_folders(const fs::path& folder)
{
    // Makes missing parents as well and accepts a folder that already exists.
    fs::create_directories(folder);
}

FileSystem& system_file_system()
{
    // Made on the first call and shared by all callers; the class has no data members, so they
    // share no state through it.
    static WindowsFileSystem instance;
    return instance;
}

#endif
