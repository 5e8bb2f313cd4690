#include "reports/report_file.h"

#include "app/record_store.h"
#include "app/temporary_file.h"

void write_report_file(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string file_name = path.filename().string();
    TemporaryFile temporary(path.parent_path(), file_name);
    temporary.write(bytes);
    temporary.finish();
    if (const int error = temporary.rename_over(path))
        throw StoreFailure(file_name + ": cannot replace the file: " + error_reason(error));
    sync_folder(path.parent_path());
}
