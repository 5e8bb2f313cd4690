#pragma once

#include "app/record.h"
#include "platform/file_system.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A load or save that cannot go on; the operation that asked is abandoned and the text is
// logged by the click signal that started it.
class StoreFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Data or Reports folder that cannot be created or reached.
class FolderAccessFailure : public std::runtime_error {
public:
    FolderAccessFailure(std::filesystem::path folder, const std::string& detail)
        : std::runtime_error(detail), folder_(std::move(folder)) {}
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

enum class LoadStatus { Missing, Loaded, Corrupted };

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    RecordList records;          // empty unless Loaded
    std::string file_name;       // such as SPadm01.json
};

struct SaveResult {
    // Set when the file that stood there did not load as a record list and was kept aside.
    std::optional<std::filesystem::path> damaged_copy;
};

// A base name, administrator ID or report name that could lead outside its folder: it
// holds a slash, a backslash, a colon or a NUL character, is empty, or is made of dots only.
bool leads_outside_folder(std::string_view name);
// A name that Windows does not take for a file or folder: a device's name (CON, PRN, AUX,
// NUL, COM0 to COM9, LPT0 to LPT9, CONIN$, CONOUT$, in any case, also before a dot), a name
// ending in a dot or a blank, or one holding < > : " / \ | ? * or a control character.
// Refused on every system, since a record folder may be copied from one to another.
bool is_refused_by_windows(std::string_view name);
// Either of the two.
bool is_refused_file_name(std::string_view name);

// The longest administrator ID whose file names stay within the 255 bytes a file system takes
// for a name: the longest of them is a damaged copy of a record file, "SP" + ID + ".json" +
// ".damaged-YYYYMMDD-HHMMSS" and room for a number.
inline constexpr std::size_t longest_admin_id = 255 - 2 - 5 - 24 - 4;

// The record-file layout: a JSON array, 2 blanks per level, every value a JSON string,
// UTF-8 as itself, no final line end; an empty list is "[]". Throws StoreFailure when a key
// or value is not valid UTF-8, since such a file could not be loaded again.
std::string serialize_record_list(const RecordList& records);

// The list and its records are two levels; values never hold containers of their own when
// the program writes them, so a few levels inside a value are plenty.
inline constexpr int deepest_nesting = 8;

// Parses record-file text. Returns nothing when the text is not JSON at all (empty, a
// byte-order mark, a syntax error) or nests containers deeper than deepest_nesting: the file
// is corrupted. Throws StoreFailure with
// "<file_name> is not a Json list" or "<file_name> item <n> is not a dict" for JSON of the
// wrong shape, and for text that is not valid UTF-8. Values become trimmed text: null is
// empty, integers their digits, true and false "True" and "False", other numbers the text
// written in the file, nested arrays and objects their compact JSON text.
std::optional<RecordList> parse_record_list(std::string_view text, std::string_view file_name);

// A save writes a temporary file beside the file it replaces, named temporary_name_start of
// that file's name, six letters or digits, and temporary_name_end.
std::string temporary_name_start(std::string_view file_name);
inline constexpr std::string_view temporary_name_end = ".tmp";

// Removes from the folder the temporary files left by saves that were killed: those of the
// files whose names is_target accepts, unless a running save holds them. A file that cannot
// be removed is left for the next time.
void remove_stale_temporaries(
    FileSystem& files, const std::filesystem::path& folder, const std::function<bool(std::string_view)>& is_target);

// The record files and report folders under one Documents folder.
class RecordStore {
public:
    // The stamp names a damaged file kept aside: the local time as YYYYMMDD-HHMMSS.
    using TimeStamp = std::function<std::string()>;
    explicit RecordStore(
        std::filesystem::path documents_dir, TimeStamp time_stamp = {}, FileSystem& files = system_file_system());

    // A record file larger than this is refused unread.
    static constexpr std::uint64_t largest_file = std::uint64_t(1) << 30;

    // The folders and paths below throw FolderAccessFailure when a folder cannot be created
    // or reached.
    // The Documents folder itself, created when missing.
    std::filesystem::path documents_dir() const;
    // Documents/Velmora/Data, created with any missing parent.
    std::filesystem::path data_dir() const;
    // Documents/Velmora/Reports/<admin_id>, created with any missing parent; throws
    // StoreFailure for a refused ID.
    std::filesystem::path reports_dir(std::string_view admin_id) const;
    // Documents/Velmora/Uploads, created with any missing parent.
    std::filesystem::path uploads_dir() const;
    // <Data>/<base_name>.json; throws StoreFailure for a refused name.
    std::filesystem::path data_path(std::string_view base_name) const;
    // <Reports>/<admin_id>/<report_name>.pdf; throws StoreFailure for a refused name.
    std::filesystem::path report_path(std::string_view admin_id, std::string_view report_name) const;

    // Missing file: Missing. Not JSON, or nested too deep: Corrupted. Wrong shape,
    // unreadable, invalid UTF-8, no regular file, larger than largest_file: throws
    // StoreFailure naming the file and the reason.
    LoadResult load(std::string_view base_name);

    // Replaces the file atomically: a uniquely named .tmp file in the Data folder, written,
    // flushed and forced to disk, then renamed over the record file. A file standing there
    // that does not load as a record list is first kept as <file>.damaged-<YYYYMMDD-HHMMSS>
    // by a second name, so the record path never stands empty. Stale .tmp files of the same
    // record file, left by saves that were killed, are removed first. Throws StoreFailure
    // when the save fails, also when the file standing there cannot be read or the list's
    // text would be larger than largest_file; the record file then keeps its previous
    // content and the .tmp file is removed.
    SaveResult save(std::string_view base_name, const RecordList& records);

private:
    struct OpenFile {
        std::unique_ptr<FileSystem::ReadableFile> file;
        FileStamp stamp;
    };
    // The file at the path when it is a regular file of a size that may be read, or nothing
    // when no file is there; throws StoreFailure otherwise.
    OpenFile open_record_file(const std::filesystem::path& file) const;
    static std::string read_all(const std::filesystem::path& file, OpenFile& open);
    // Keeps a file standing at the record path by a second name when it is no record list;
    // returns that name.
    std::optional<std::filesystem::path> keep_if_damaged(const std::filesystem::path& file) const;
    std::filesystem::path keep_damaged(const std::filesystem::path& file) const;
    void remove_stale_temporaries(const std::filesystem::path& file) const;

    std::filesystem::path documents_dir_;
    TimeStamp time_stamp_;
    FileSystem& files_;
    // The last state of each file known to hold a record list (seen by a load or written by
    // a save), so a save need not parse the file again to know it is no damaged file.
    std::map<std::filesystem::path, FileStamp> known_good_;
};
