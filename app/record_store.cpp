#include "app/record_store.h"

#include "app/record_json.h"
#include "app/temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The program's folder under Documents carries the program's name.
constexpr const char* program_folder = "Velmora";

std::string file_name_of(const fs::path& file)
{
    return file.filename().string();
}

void refuse_unsafe(std::string_view name)
{
    if (is_refused_file_name(name))
        throw StoreFailure("Refused the file name \"" + std::string(name)
            + "\": it could lead outside its folder");
}

fs::path made_folder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw FolderAccessFailure(folder, error.message());
    return folder;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string local_time_stamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// <file>.damaged-<YYYYMMDD-HHMMSS>, or with -2, -3 ... when that name is taken.
fs::path free_damaged_name(const fs::path& file, const std::string& stamp)
{
    const std::string base = file.string() + ".damaged-" + stamp;
    fs::path candidate = base;
    for (int number = 2;; ++number) {
        struct stat existing {};
        if (::lstat(candidate.c_str(), &existing) != 0)
            return candidate;
        candidate = base + "-" + std::to_string(number);
    }
}

}

bool is_refused_file_name(std::string_view name)
{
    if (name.empty() || name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos)
        return true;
    return std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; });
}

RecordStore::RecordStore(fs::path documents_dir, TimeStamp time_stamp)
    : documents_dir_(std::move(documents_dir)), time_stamp_(time_stamp ? std::move(time_stamp) : local_time_stamp)
{
}

fs::path RecordStore::documents_dir() const
{
    return made_folder(documents_dir_);
}

fs::path RecordStore::data_dir() const
{
    return made_folder(documents_dir() / program_folder / "Data");
}

fs::path RecordStore::reports_dir(std::string_view admin_id) const
{
    refuse_unsafe(admin_id);
    return made_folder(documents_dir() / program_folder / "Reports" / std::string(admin_id));
}

fs::path RecordStore::data_path(std::string_view base_name) const
{
    refuse_unsafe(base_name);
    return data_dir() / (std::string(base_name) + ".json");
}

fs::path RecordStore::report_path(std::string_view admin_id, std::string_view report_name) const
{
    refuse_unsafe(report_name);
    return reports_dir(admin_id) / (std::string(report_name) + ".pdf");
}

namespace {

template <typename Stamp>
Stamp stamp_from(const struct stat& status)
{
    return Stamp{static_cast<long long>(status.st_size), static_cast<long long>(status.st_mtim.tv_sec),
        status.st_mtim.tv_nsec, static_cast<unsigned long long>(status.st_ino)};
}

}

std::optional<RecordStore::FileText> RecordStore::read_file(const fs::path& file)
{
    const auto fail = [&](int error_number) -> StoreFailure {
        return StoreFailure(file_name_of(file) + ": " + error_reason(error_number));
    };
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw fail(errno);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        throw fail(errno);
    FileText result{std::string(), stamp_from<FileStamp>(status)};
    // One byte more than the size, so the end is seen without growing the text.
    result.text.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.text.size())
            result.text.resize(result.text.size() * 2);
        const ssize_t got = ::read(fd.get(), result.text.data() + filled, result.text.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw fail(errno);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    result.text.resize(filled);
    return result;
}

bool RecordStore::loads_as_record_list(const fs::path& file)
{
    try {
        const auto content = read_file(file);
        return content && parse_record_list(content->text, file_name_of(file)).has_value();
    } catch (const StoreFailure&) {
        return false;
    }
}

LoadResult RecordStore::load(std::string_view base_name)
{
    const fs::path file = data_path(base_name);
    LoadResult result;
    result.file_name = file_name_of(file);
    auto content = read_file(file);
    if (!content)
        return result;
    auto records = parse_record_list(content->text, result.file_name);
    if (!records) {
        known_good_.erase(file);
        result.status = LoadStatus::Corrupted;
        return result;
    }
    known_good_[file] = content->stamp;
    result.status = LoadStatus::Loaded;
    result.records = std::move(*records);
    return result;
}

std::optional<fs::path> RecordStore::set_aside_if_damaged(const fs::path& file) const
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw StoreFailure(file_name_of(file) + ": " + error_reason(errno));
    }
    if (!S_ISREG(status.st_mode))
        throw StoreFailure(file_name_of(file) + " is not a file; it is left as it is");
    const auto known = known_good_.find(file);
    if (known != known_good_.end() && known->second == stamp_from<FileStamp>(status))
        return std::nullopt;
    if (loads_as_record_list(file))
        return std::nullopt;
    fs::path aside = free_damaged_name(file, time_stamp_());
    if (::rename(file.c_str(), aside.c_str()) != 0)
        throw StoreFailure(file_name_of(file) + ": cannot set the damaged file aside: " + error_reason(errno));
    return aside;
}

SaveResult RecordStore::save(std::string_view base_name, const RecordList& records)
{
    const fs::path file = data_path(base_name);
    const std::string file_name = file_name_of(file);
    TemporaryFile temporary(file.parent_path(), file_name);
    try {
        write_record_list(records, [&](std::string_view piece) { temporary.write(piece); });
    } catch (const StoreFailure& failure) {
        throw StoreFailure(file_name + " not saved: " + failure.what());
    }
    const struct stat written = temporary.finish();

    SaveResult result;
    result.damaged_copy = set_aside_if_damaged(file);
    if (const int error = temporary.rename_over(file)) {
        if (result.damaged_copy)
            ::rename(result.damaged_copy->c_str(), file.c_str());
        throw StoreFailure(file_name + ": cannot replace the file: " + error_reason(error));
    }
    sync_folder(file.parent_path());
    known_good_[file] = stamp_from<FileStamp>(written);
    return result;
}
