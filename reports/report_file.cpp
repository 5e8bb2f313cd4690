#include "reports/report_file.h"

#include "app/record_store.h"
#include "platform/file_system.h"

#include <system_error>

void write_report_file(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string file_name = utf8_of(path.filename());
    FileSystem& files = system_file_system();
    // Any report's, so that one whose name is not written again is not kept for ever.
    remove_stale_temporaries(files, path.parent_path(), [](std::string_view target) { return target.ends_with(".pdf"); });
    const char* step = "cannot create a temporary file";
    try {
        const auto temporary = files.create_temporary(path.parent_path(), temporary_name_start(file_name), temporary_name_end);
        step = "cannot write";
        temporary->write(bytes);
        step = "cannot force the file to the disk";
        temporary->flush_to_disk();
        step = "cannot replace the file";
        temporary->replace(path);
    } catch (const std::system_error& failure) {
        throw StoreFailure(file_name + ": " + step + ": " + failure.code().message());
    }
    // The report is complete on the disk already, so a folder that cannot be synced does not
    // undo the write.
    try {
        files.sync_folder(path.parent_path());
    } catch (const std::system_error&) {
    }
}
