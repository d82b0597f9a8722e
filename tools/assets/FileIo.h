// Whole files in and out. A failure is a Mistake that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

using Path = std::filesystem::path;

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view content);

// The files below a folder that have the extension, sorted. A missing folder has none.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension);

}  // namespace assets
