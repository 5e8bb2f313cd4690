#pragma once

#include <filesystem>

// Windows: hands the file to the "print" verb of its default application, as Explorer's
// Print command does. Throws std::runtime_error naming the file and the reason when no
// program takes it.
void print_with_shell_verb(const std::filesystem::path& file);
