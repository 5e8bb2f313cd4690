#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

// A uniquely named ".tmp" file beside the file it is to become, which it becomes by one
// rename; removed again unless that rename took place. Failures throw StoreFailure naming
// the target file.
class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& folder, const std::string& file_name);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Appends a piece of the text and starts writing it to the disk at once, so that little
    // is left to wait for when the file is forced to the disk. A failure is kept for
    // finish(), and nothing more is written.
    void write(std::string_view piece);

    // Forces the file to the disk and closes it; returns the stat of the finished file.
    struct stat finish();

    // Renames over the target in one step; returns the error number or 0.
    int rename_over(const std::filesystem::path& target);

private:
    [[noreturn]] void fail(const std::string& what, int error_number) const;

    std::string file_name_;
    std::string path_;
    int fd_ = -1;
    off_t written_ = 0;
    int write_error_ = 0;
};

// Makes a rename inside the folder durable. The renamed file is already complete on the
// disk, so a folder that cannot be synced does not undo the write.
void sync_folder(const std::filesystem::path& folder);

// The operating system's text for an error number.
std::string error_reason(int error_number);
