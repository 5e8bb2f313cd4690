#pragma once

#include <filesystem>
#include <string>

// Windows: hands the file to the "print" verb of its default application, as Explorer's
// Print command does. Throws std::runtime_error naming the file and the reason when no
// program takes it.
void print_with_shell_verb(const std::filesystem::path& file);

// Windows: opens a link (a mailto: link) with the program the system has for its kind.
// Throws std::runtime_error with the reason when no program takes it.
void open_link_with_shell_verb(const std::wstring& link);
