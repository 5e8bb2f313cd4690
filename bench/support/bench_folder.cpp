/*
 * Creates a uniquely named folder with mkdtemp and deletes it again on destruction.
 */
#include "bench/support/bench_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

BenchFolder::BenchFolder(std::string_view prefix)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

BenchFolder::~BenchFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
