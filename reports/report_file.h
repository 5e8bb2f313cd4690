#pragma once

#include <filesystem>
#include <string_view>

// Writes a finished report as the file at path: a temporary file in the report folder,
// forced to the disk and renamed over the old file in one step, so a viewer or printer
// sees the earlier file or the new one, never part of either. Throws StoreFailure with the
// operating system's message; the earlier file is then left whole and the temporary file
// is removed. Temporary files of reports whose writing was killed are removed first.
void write_report_file(const std::filesystem::path& path, std::string_view bytes);
