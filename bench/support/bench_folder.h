#pragma once

#include <filesystem>
#include <string_view>

// A scratch folder under the temporary folder, made with the name's prefix and removed with
// everything in it when the benchmark ends.
class BenchFolder {
public:
    explicit BenchFolder(std::string_view prefix);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
