/*
 * Opens an existing file in the constructor and keeps it held until the destructor closes the
 * handle, which also ends the lock taken outside Windows. A file that cannot be opened or locked
 * throws.
 */
#pragma once

#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

// Holds a file the way a running save holds its temporary file, until it goes out of scope.
class SaveInProgress {
public:
    explicit SaveInProgress(const std::filesystem::path& file)
    {
#ifdef _WIN32
        // Deletion is not among the shared accesses, so Windows refuses to delete or rename the
        // file meanwhile.
        handle_ = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot open the file");
#else
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        // Without LOCK_NB, flock waits while another holder has the lock.
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock the file");
#endif
    }
    // A copy would close the same handle twice.
    SaveInProgress(const SaveInProgress&) = delete;
    SaveInProgress& operator=(const SaveInProgress&) = delete;
    ~SaveInProgress()
    {
#ifdef _WIN32
        ::CloseHandle(handle_);
#else
        ::close(fd_);
#endif
    }

private:
#ifdef _WIN32
    HANDLE handle_;
#else
    int fd_;
#endif
};
