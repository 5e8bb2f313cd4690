#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What tells one state of a file from another without reading it: its size, the time of its
// last change and its identity in the file system.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::uint64_t identity = 0;
    bool operator==(const FileStamp&) const = default;
};

// The file-system calls through which the record store reads and replaces its files, one
// implementation per operating system. Every call that fails throws std::system_error with
// the system's own error code and has then changed nothing. Names given and returned as
// text are UTF-8.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A file opened for reading. Opening it never waits, even on a named pipe or a device.
    class ReadableFile {
    public:
        virtual ~ReadableFile() = default;
        // Whether it is a plain file on a disk, not a pipe, a device or a folder.
        virtual bool is_regular() = 0;
        virtual FileStamp stamp() = 0;
        // Reads up to size bytes; 0 at the end of the file.
        virtual std::size_t read(char* buffer, std::size_t size) = 0;
    };

    // A new file beside the file it is to replace, open for writing. While it is open, no
    // other save takes it for a stale one; when it is closed without having replaced its
    // target, it is removed.
    class TemporaryFile {
    public:
        virtual ~TemporaryFile() = default;
        virtual const std::filesystem::path& path() const = 0;
        // Writes the whole piece.
        virtual void write(std::string_view piece) = 0;
        // Forces what was written to the disk.
        virtual void flush_to_disk() = 0;
        virtual FileStamp stamp() = 0;
        // Moves this file over target in one step, replacing the file standing there; a
        // reader sees either file whole, never neither. Afterwards the file is closed.
        virtual void replace(const std::filesystem::path& target) = 0;
    };

    // Nothing when no file is there.
    virtual std::unique_ptr<ReadableFile> open_for_reading(const std::filesystem::path& file) = 0;

    // Named name_start, six letters or digits chosen to make the name unique, and name_end.
    virtual std::unique_ptr<TemporaryFile> create_temporary(
        const std::filesystem::path& folder, std::string_view name_start, std::string_view name_end) = 0;

    // A second name for an existing file; fails with std::errc::file_exists when the new
    // name is taken.
    virtual void link(const std::filesystem::path& existing, const std::filesystem::path& new_name) = 0;

    virtual void remove(const std::filesystem::path& file) = 0;

    // The names of the entries of a folder.
    virtual std::vector<std::string> names_in(const std::filesystem::path& folder) = 0;

    // Removes a temporary file left behind by a save that no longer runs; leaves it when a
    // running save owns it, or when it is no plain file. Returns whether it was removed.
    virtual bool remove_if_stale(const std::filesystem::path& temporary) = 0;

    // Makes the changes of the folder's entries (new names, renames) durable.
    virtual void sync_folder(const std::filesystem::path& folder) = 0;
};

// The operating system's own file system.
FileSystem& system_file_system();

// Creates the folder and any missing parent, each new one open to this user alone (on
// Windows the folder's place gives that already); an existing folder is fine. Throws
// std::system_error, with "not a directory" when a file stands in the way.
void create_private_folders(const std::filesystem::path& folder);

// Names are kept as UTF-8 text; a path holds them in the system's own form (UTF-16 on
// Windows).
inline std::filesystem::path path_from_utf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8_of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
