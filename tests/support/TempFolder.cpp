/*
 * Makes a uniquely named folder in the system's temporary directory and removes it on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/files/Files.h"

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "story-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    // Added only now, because mkdtemp needs the name to end in XXXXXX.
    path_ += '/';
}

TempFolder::~TempFolder() {
    Files::remove(path_);
}
