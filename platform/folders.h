#pragma once

#include <filesystem>

// The user's Documents folder: the XDG documents folder, else Documents in the home
// folder (Windows: the registry's "Personal" shell folder, else the same fallback).
std::filesystem::path find_documents_dir();

// The folder that holds the program's own files (pictures, installation settings).
std::filesystem::path program_dir();
