#pragma once

#include "app/install_settings.h"

#include <filesystem>
#include <optional>

// The user's Documents folder: the XDG documents folder, else Documents in the home
// folder (Windows: the registry's "Personal" shell folder, else the same fallback).
std::filesystem::path find_documents_dir();

// Where one copy of the program finds its own files. Run from its build folder, the pictures
// and velmora-install.ini sit beside the executable; installed, the pictures are in the shared
// data folder and the installation settings are the user's own file, else the system's.
struct ProgramFiles {
    std::filesystem::path folder;
    std::optional<PackagedSettings> packaged_settings;
};

// The layout below the executable's folder decides: a shared data folder beside it (as the
// package installs the program) means installed, anything else a build.
ProgramFiles locate_program_files(const std::filesystem::path& executable_dir,
    const std::filesystem::path& user_config_dir, const std::filesystem::path& system_settings_dir);

// The program's files for the executable that runs, with this user's configuration folder.
ProgramFiles program_files();
