#pragma once

#include "app/record.h"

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
bool is_refused_file_name(std::string_view name);

// The record-file layout: a JSON array, 2 blanks per level, every value a JSON string,
// UTF-8 as itself, no final line end; an empty list is "[]". Throws StoreFailure when a key
// or value is not valid UTF-8, since such a file could not be loaded again.
std::string serialize_record_list(const RecordList& records);

// Parses record-file text. Returns nothing when the text is not JSON at all (empty, a
// byte-order mark, a syntax error): the file is corrupted. Throws StoreFailure with
// "<file_name> is not a Json list" or "<file_name> item <n> is not a dict" for JSON of the
// wrong shape, and for text that is not valid UTF-8. Values become trimmed text: null is
// empty, integers their digits, true and false "True" and "False", other numbers the text
// written in the file, nested arrays and objects their compact JSON text.
std::optional<RecordList> parse_record_list(std::string_view text, std::string_view file_name);

// The record files and report folders under one Documents folder.
class RecordStore {
public:
    // The stamp names a damaged file kept aside: the local time as YYYYMMDD-HHMMSS.
    using TimeStamp = std::function<std::string()>;
    explicit RecordStore(std::filesystem::path documents_dir, TimeStamp time_stamp = {});

    // The folders and paths below throw FolderAccessFailure when a folder cannot be created
    // or reached.
    // The Documents folder itself, created when missing.
    std::filesystem::path documents_dir() const;
    // Documents/Velmora/Data, created with any missing parent.
    std::filesystem::path data_dir() const;
    // Documents/Velmora/Reports/<admin_id>, created with any missing parent; throws
    // StoreFailure for a refused ID.
    std::filesystem::path reports_dir(std::string_view admin_id) const;
    // <Data>/<base_name>.json; throws StoreFailure for a refused name.
    std::filesystem::path data_path(std::string_view base_name) const;
    // <Reports>/<admin_id>/<report_name>.pdf; throws StoreFailure for a refused name.
    std::filesystem::path report_path(std::string_view admin_id, std::string_view report_name) const;

    // Missing file: Missing. Not JSON: Corrupted. Wrong shape, unreadable, invalid UTF-8:
    // throws StoreFailure naming the file and the reason.
    LoadResult load(std::string_view base_name);

    // Replaces the file atomically: a uniquely named .tmp file in the Data folder, written,
    // flushed and forced to disk, then renamed over the record file. A file standing there
    // that does not load as a record list is first renamed to
    // <file>.damaged-<YYYYMMDD-HHMMSS>. Throws StoreFailure when the save fails; the record
    // file then keeps its previous content and the .tmp file is removed where possible.
    SaveResult save(std::string_view base_name, const RecordList& records);

private:
    // What tells one state of a file from another without reading it.
    struct FileStamp {
        long long size = 0;
        long long modified_seconds = 0;
        long modified_nanoseconds = 0;
        unsigned long long inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct FileText {
        std::string text;
        FileStamp stamp;
    };
    // The whole file, or nothing when no file is there; throws StoreFailure when it cannot
    // be read.
    static std::optional<FileText> read_file(const std::filesystem::path& file);
    static bool loads_as_record_list(const std::filesystem::path& file);
    // Moves a file standing at the record path aside when it is no record list; returns
    // where it went.
    std::optional<std::filesystem::path> set_aside_if_damaged(const std::filesystem::path& file) const;

    std::filesystem::path documents_dir_;
    TimeStamp time_stamp_;
    // The last state of each file known to hold a record list (seen by a load or written by
    // a save), so a save need not parse the file again to know it is no damaged file.
    std::map<std::filesystem::path, FileStamp> known_good_;
};
