#ifndef _WIN32

#include "platform/file_system.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(int error_number)
{
    throw std::system_error(error_number, std::generic_category());
}

[[noreturn]] void fail_with_errno() { fail(errno); }

FileStamp stamp_of(const struct stat& status)
{
    return FileStamp{static_cast<std::uint64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
        static_cast<std::uint64_t>(status.st_ino)};
}

struct stat status_of(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        fail_with_errno();
    return status;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the path still names the open file.
bool path_names(const fs::path& path, int fd)
{
    struct stat at_path {};
    return ::lstat(path.c_str(), &at_path) == 0 && same_file(at_path, status_of(fd));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

class PosixReadableFile : public FileSystem::ReadableFile {
public:
    explicit PosixReadableFile(int fd) : fd_(fd) {}

    bool is_regular() override { return S_ISREG(status_of(fd_.get()).st_mode); }
    FileStamp stamp() override { return stamp_of(status_of(fd_.get())); }
    std::size_t read(char* buffer, std::size_t size) override
    {
        for (;;) {
            const ssize_t got = ::read(fd_.get(), buffer, size);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                fail_with_errno();
        }
    }

private:
    Descriptor fd_;
};

// Owned by its save through an exclusive lock, which the system drops when the process ends,
// however it ends; a file whose lock can be taken is therefore stale.
class PosixTemporaryFile : public FileSystem::TemporaryFile {
public:
    PosixTemporaryFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
    ~PosixTemporaryFile() override
    {
        if (!replaced_)
            ::unlink(path_.c_str());
    }

    const fs::path& path() const override { return path_; }

    // Each piece starts on its way to the disk at once, so that little is left to wait for
    // when the file is forced to the disk.
    void write(std::string_view piece) override
    {
        const off_t start = written_;
        while (!piece.empty()) {
            const ssize_t written = ::write(fd_.get(), piece.data(), piece.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                fail_with_errno();
            }
            piece.remove_prefix(static_cast<std::size_t>(written));
            written_ += written;
        }
#ifdef __linux__
        if (written_ > start)
            ::sync_file_range(fd_.get(), start, written_ - start, SYNC_FILE_RANGE_WRITE);
#endif
    }

    void flush_to_disk() override
    {
        if (::fsync(fd_.get()) != 0)
            fail_with_errno();
    }

    FileStamp stamp() override { return stamp_of(status_of(fd_.get())); }

    // The lock is held until the rename is done, so no other save removes the file first.
    // What was written is on the disk already, so closing it afterwards cannot lose it.
    void replace(const fs::path& target) override
    {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            fail_with_errno();
        replaced_ = true;
        fd_.close();
    }

private:
    Descriptor fd_;
    fs::path path_;
    off_t written_ = 0;
    bool replaced_ = false;
};

class PosixFileSystem : public FileSystem {
public:
    std::unique_ptr<ReadableFile> open_for_reading(const fs::path& file) override
    {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                return nullptr;
            fail_with_errno();
        }
        return std::make_unique<PosixReadableFile>(fd);
    }

    std::unique_ptr<TemporaryFile> create_temporary(
        const fs::path& folder, std::string_view name_start, std::string_view name_end) override
    {
        // Another save removing stale files may take the new file between its creation and
        // the lock; then that file is given up to it and another one made. A file system
        // without locks leaves the file unlocked, and no other save can take it for stale.
        for (int attempt = 0;; ++attempt) {
            std::string pattern = (folder / (std::string(name_start) + "XXXXXX" + std::string(name_end))).string();
            Descriptor fd(::mkostemps(pattern.data(), static_cast<int>(name_end.size()), O_CLOEXEC));
            if (fd.get() < 0)
                fail_with_errno();
            const bool locked = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
            if ((locked || errno != EWOULDBLOCK) && path_names(pattern, fd.get()))
                return std::make_unique<PosixTemporaryFile>(fd.release(), fs::path(pattern));
            if (attempt == 100)
                fail(EBUSY);
        }
    }

    void link(const fs::path& existing, const fs::path& new_name) override
    {
        if (::link(existing.c_str(), new_name.c_str()) != 0)
            fail_with_errno();
    }

    void remove(const fs::path& file) override
    {
        if (::unlink(file.c_str()) != 0)
            fail_with_errno();
    }

    std::vector<std::string> names_in(const fs::path& folder) override
    {
        DIR* directory = ::opendir(folder.c_str());
        if (!directory)
            fail_with_errno();
        std::vector<std::string> names;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(directory);
            if (!entry)
                break;
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names.emplace_back(name);
        }
        const int error = errno;
        ::closedir(directory);
        if (error != 0)
            fail(error);
        return names;
    }

    bool remove_if_stale(const fs::path& temporary) override
    {
        Descriptor fd(::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno == ENOENT || errno == ELOOP)
                return false;
            fail_with_errno();
        }
        if (!S_ISREG(status_of(fd.get()).st_mode))
            return false;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return false;
            fail_with_errno();
        }
        // Its save may have renamed it over the record file since it was opened.
        if (!path_names(temporary, fd.get()))
            return false;
        if (::unlink(temporary.c_str()) != 0)
            fail_with_errno();
        return true;
    }

    void sync_folder(const fs::path& folder) override
    {
        Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0)
            fail_with_errno();
    }
};

}

void create_private_folders(const fs::path& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode))
            fail(ENOTDIR);
        return;
    }
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder)
        create_private_folders(parent);
    if (::mkdir(folder.c_str(), 0700) == 0)
        return;
    const int error = errno;
    if (error != EEXIST)
        fail(error);
    // Made meanwhile by another copy of the program, or a file in the way.
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        fail(ENOTDIR);
}

FileSystem& system_file_system()
{
    static PosixFileSystem instance;
    return instance;
}

#endif
