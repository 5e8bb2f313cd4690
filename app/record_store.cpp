#include "app/record_store.h"

#include "app/record_json.h"

#include <algorithm>
#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The program's folder under Documents carries the program's name.
constexpr const char* program_folder = "Velmora";

std::string file_name_of(const fs::path& file)
{
    return utf8_of(file.filename());
}

// The name as a message shows it: a control character, which would end the message (a NUL)
// or not show at all, is written as \xNN.
std::string shown_name(std::string_view name)
{
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        shown += "\\x";
        shown += hex_digits[byte >> 4];
        shown += hex_digits[byte & 0xF];
    }
    return shown;
}

void refuse_unsafe(std::string_view name)
{
    if (leads_outside_folder(name))
        throw StoreFailure("Refused the file name \"" + shown_name(name) + "\": it could lead outside its folder");
    if (is_refused_by_windows(name))
        throw StoreFailure("Refused the file name \"" + shown_name(name) + "\": Windows does not take it");
}

fs::path made_folder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw FolderAccessFailure(folder, error.message());
    return folder;
}

// The program's own folders are the user's alone: their file names tell the administrator IDs.
fs::path made_private_folder(const fs::path& folder)
{
    try {
        create_private_folders(folder);
    } catch (const std::system_error& failure) {
        throw FolderAccessFailure(folder, failure.code().message());
    }
    return folder;
}

// A failure of the file system as a failure of the save or load, naming the file and the
// step that failed.
template <typename Call>
auto checked(const fs::path& file, std::string_view step, Call call) -> decltype(call())
{
    try {
        return call();
    } catch (const std::system_error& failure) {
        std::string text = file_name_of(file) + ": ";
        if (!step.empty())
            text += std::string(step) + ": ";
        throw StoreFailure(text + failure.code().message());
    }
}

std::string local_time_stamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The name of the file that the temporary file of this name was to replace, or nothing when
// the name is no temporary file's. Record files, reports and damaged copies never begin with
// a dot, as temporary files do.
std::optional<std::string_view> target_of_temporary(std::string_view name)
{
    constexpr std::size_t unique_size = 6;
    if (name.size() < 2 + unique_size + temporary_name_end.size() || !name.starts_with('.')
        || !name.ends_with(temporary_name_end))
        return std::nullopt;
    const std::string_view unique = name.substr(name.size() - temporary_name_end.size() - unique_size, unique_size);
    const std::size_t dot = name.size() - temporary_name_end.size() - unique_size - 1;
    if (name[dot] != '.' || !std::all_of(unique.begin(), unique.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        }))
        return std::nullopt;
    return name.substr(1, dot - 1);
}

}

// Stale files only take room, so a failure here stops no save.
void remove_stale_temporaries(
    FileSystem& files, const fs::path& folder, const std::function<bool(std::string_view)>& is_target)
{
    try {
        for (const std::string& name : files.names_in(folder)) {
            const std::optional<std::string_view> target = target_of_temporary(name);
            if (!target || !is_target(*target))
                continue;
            try {
                files.remove_if_stale(folder / path_from_utf8(name));
            } catch (const std::system_error&) {
            }
        }
    } catch (const std::system_error&) {
    }
}

std::string temporary_name_start(std::string_view file_name) { return "." + std::string(file_name) + "."; }

RecordStore::RecordStore(fs::path documents_dir, TimeStamp time_stamp, FileSystem& files)
    : documents_dir_(std::move(documents_dir)), time_stamp_(time_stamp ? std::move(time_stamp) : local_time_stamp),
      files_(files)
{
}

fs::path RecordStore::documents_dir() const
{
    return made_folder(documents_dir_);
}

fs::path RecordStore::data_dir() const
{
    return made_private_folder(documents_dir() / program_folder / "Data");
}

fs::path RecordStore::reports_dir(std::string_view admin_id) const
{
    refuse_unsafe(admin_id);
    return made_private_folder(documents_dir() / program_folder / "Reports" / path_from_utf8(admin_id));
}

fs::path RecordStore::uploads_dir() const
{
    return made_folder(documents_dir() / program_folder / "Uploads");
}

fs::path RecordStore::data_path(std::string_view base_name) const
{
    refuse_unsafe(base_name);
    return data_dir() / path_from_utf8(std::string(base_name) + ".json");
}

fs::path RecordStore::report_path(std::string_view admin_id, std::string_view report_name) const
{
    refuse_unsafe(report_name);
    return reports_dir(admin_id) / path_from_utf8(std::string(report_name) + ".pdf");
}

RecordStore::OpenFile RecordStore::open_record_file(const fs::path& file) const
{
    OpenFile open;
    open.file = checked(file, "", [&] { return files_.open_for_reading(file); });
    if (!open.file)
        return open;
    if (!checked(file, "", [&] { return open.file->is_regular(); }))
        throw StoreFailure(file_name_of(file) + " is not a regular file; it is left as it is");
    open.stamp = checked(file, "", [&] { return open.file->stamp(); });
    if (open.stamp.size > largest_file)
        throw StoreFailure(file_name_of(file) + " is larger than 1 GB; it is left as it is");
    return open;
}

std::string RecordStore::read_all(const fs::path& file, OpenFile& open)
{
    // One byte more than the size, so the end is seen without growing the text.
    std::string text(static_cast<std::size_t>(open.stamp.size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() > largest_file)
                throw StoreFailure(file_name_of(file) + " is larger than 1 GB; it is left as it is");
            text.resize(text.size() * 2);
        }
        const std::size_t got = checked(file, "", [&] { return open.file->read(text.data() + filled, text.size() - filled); });
        if (got == 0)
            break;
        filled += got;
    }
    text.resize(filled);
    return text;
}

LoadResult RecordStore::load(std::string_view base_name)
{
    const fs::path file = data_path(base_name);
    LoadResult result;
    result.file_name = file_name_of(file);
    OpenFile open = open_record_file(file);
    if (!open.file)
        return result;
    auto records = parse_record_list(read_all(file, open), result.file_name);
    if (!records) {
        known_good_.erase(file);
        result.status = LoadStatus::Corrupted;
        return result;
    }
    known_good_[file] = open.stamp;
    result.status = LoadStatus::Loaded;
    result.records = std::move(*records);
    return result;
}

std::optional<fs::path> RecordStore::keep_if_damaged(const fs::path& file) const
{
    OpenFile open = open_record_file(file);
    if (!open.file)
        return std::nullopt;
    const auto known = known_good_.find(file);
    if (known != known_good_.end() && known->second == open.stamp)
        return std::nullopt;
    const std::string text = read_all(file, open);
    try {
        if (parse_record_list(text, file_name_of(file)))
            return std::nullopt;
    } catch (const StoreFailure&) {
        // JSON of the wrong shape, or no UTF-8 text: no record list either.
    }
    return keep_damaged(file);
}

// <file>.damaged-<YYYYMMDD-HHMMSS>, or with -2, -3 ... when that name is taken.
fs::path RecordStore::keep_damaged(const fs::path& file) const
{
    fs::path base = file;
    base += ".damaged-" + time_stamp_();
    for (int number = 1;; ++number) {
        fs::path copy = base;
        if (number > 1)
            copy += "-" + std::to_string(number);
        try {
            files_.link(file, copy);
            return copy;
        } catch (const std::system_error& failure) {
            if (failure.code() != std::errc::file_exists)
                throw StoreFailure(file_name_of(file) + ": cannot keep a copy of the damaged file: "
                    + failure.code().message() + "; it is left as it is");
        }
    }
}

void RecordStore::remove_stale_temporaries(const fs::path& file) const
{
    const std::string file_name = file_name_of(file);
    ::remove_stale_temporaries(files_, file.parent_path(), [&](std::string_view target) { return target == file_name; });
}

SaveResult RecordStore::save(std::string_view base_name, const RecordList& records)
{
    const fs::path file = data_path(base_name);
    const std::string file_name = file_name_of(file);
    remove_stale_temporaries(file);
    const auto temporary = checked(file, "cannot create a temporary file",
        [&] { return files_.create_temporary(file.parent_path(), temporary_name_start(file_name), temporary_name_end); });
    try {
        // A file larger than a load reads would lose the whole list at its next load.
        std::uint64_t written_size = 0;
        write_record_list(records, [&](std::string_view piece) {
            written_size += piece.size();
            if (written_size > largest_file)
                throw StoreFailure("it would be larger than 1 GB, which no load reads");
            temporary->write(piece);
        });
    } catch (const std::system_error& failure) {
        throw StoreFailure(file_name + ": cannot write: " + failure.code().message());
    } catch (const StoreFailure& failure) {
        throw StoreFailure(file_name + " not saved: " + failure.what());
    }
    checked(file, "cannot force the file to the disk", [&] { temporary->flush_to_disk(); });
    const FileStamp written = checked(file, "cannot write", [&] { return temporary->stamp(); });

    SaveResult result;
    result.damaged_copy = keep_if_damaged(file);
    try {
        checked(file, "cannot replace the file", [&] { temporary->replace(file); });
    } catch (const StoreFailure&) {
        if (result.damaged_copy) {
            try {
                files_.remove(*result.damaged_copy);
            } catch (const std::system_error&) {
            }
        }
        throw;
    }
    // The record file is complete on the disk already, so a folder that cannot be synced does
    // not undo the save.
    try {
        files_.sync_folder(file.parent_path());
    } catch (const std::system_error&) {
    }
    known_good_[file] = written;
    return result;
}
