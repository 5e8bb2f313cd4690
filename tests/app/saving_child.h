#pragma once

#include <filesystem>

// The child of the kill test: saves the kill test's two member lists in turn into the
// Documents folder home, for ever, having first signalled that it runs (on Windows through
// the named event; elsewhere the name is empty and nothing is signalled).
[[noreturn]] void save_until_killed(const std::filesystem::path& home, const char* started_event);
