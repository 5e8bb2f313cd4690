/*
 * Writes a file under a temporary name and puts it in place by a rename. The calls run in the
 * order write, finish, rename_over, and a failed write shows only in finish. What is left to clean
 * up is read from two members: fd_ of 0 or more is still open, and a non-empty path_ is still to
 * be deleted.
 */
#include "app/temporary_file.h"

#include "app/record_store.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string error_reason(int error_number) { return std::generic_category().message(error_number); }

TemporaryFile::TemporaryFile(const fs::path& folder, const std::string& file_name) : file_name_(file_name)
{
    const std::string suffix = ".tmp";
    // For "a.json" the pattern is ".a.json.XXXXXX.tmp"; mkostemps fills in the X's in place, so
    // the string then holds the real name.
    std::string pattern = (folder / ("." + file_name + ".XXXXXX" + suffix)).string();
    fd_ = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd_ < 0)
        fail("cannot create a temporary file", errno);
    path_ = pattern;
}

TemporaryFile::~TemporaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!path_.empty())
        ::unlink(path_.c_str());
}

void TemporaryFile::write(std::string_view piece)
{
    const off_t start = written_;
    while (!piece.empty() && write_error_ == 0) {
        const ssize_t written = ::write(fd_, piece.data(), piece.size());
        if (written < 0) {
            // An interrupted call has written nothing, so the same piece is tried again.
            if (errno != EINTR)
                write_error_ = errno;
            continue;
        }
        // A write may take only part of the piece; the loop goes on with the rest.
        piece.remove_prefix(static_cast<std::size_t>(written));
        written_ += written;
    }
    if (written_ > start)
        ::sync_file_range(fd_, start, written_ - start, SYNC_FILE_RANGE_WRITE);
}

struct stat TemporaryFile::finish()
{
    if (write_error_ != 0)
        fail("cannot write", write_error_);
    if (::fsync(fd_) != 0)
        fail("cannot force the file to the disk", errno);
    struct stat finished {};
    if (::fstat(fd_, &finished) != 0)
        fail("cannot write", errno);
    // Given up before the close, so that the destructor cannot close the same number a second
    // time.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail("cannot write", errno);
    return finished;
}

int TemporaryFile::rename_over(const fs::path& target)
{
    if (::rename(path_.c_str(), target.c_str()) != 0)
        return errno;
    // Keeps the destructor from unlinking; after a failed rename the path stays and the file is
    // deleted.
    path_.clear();
    return 0;
}

void TemporaryFile::fail(const std::string& what, int error_number) const
{
    throw StoreFailure(file_name_ + ": " + what + ": " + error_reason(error_number));
}

void sync_folder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
