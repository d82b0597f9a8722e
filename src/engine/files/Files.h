// Files by name. A relative name is looked up along the search path, whose last entry is the asset package.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Files {

// The folder of the running program. Like every folder given out here, it ends with "/".
std::string programFolder();

// Makes `folder` the only entry of the search path. Until then it is "package" beside the program's folder.
void setPackageFolder(const std::string& folder);
std::string packageFolder();
// Puts `folder` in front of the search path.
void addSearchPath(const std::string& folder);

// Where the app keeps its data. The folder is created.
void setWritablePath(const std::string& folder);
std::string writablePath();

// The first match along the search path, or empty.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
bool isFolder(const std::string& path);
// -1 when there is no such file.
std::int64_t size(std::string_view name);
// With its dot and in lower case, or empty.
std::string extension(std::string_view name);
// Whether joining `path` to a folder stays inside that folder.
bool isConfined(std::string_view path);

// A missing file reads as empty.
std::string read(std::string_view name);
// All or nothing: the bytes go to a temporary file that is synced and then renamed.
// On false, errno says why.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);
// With its parents. True when the folder is there afterwards.
bool createFolder(const std::string& path);
// Replaces a file at `to`.
[[nodiscard]] bool rename(const std::string& from, const std::string& to);
// Waits until the names in the folder are on the disk.
[[nodiscard]] bool syncFolder(const std::string& path);
// A file, or a folder with all that it holds. True when it is gone afterwards.
bool remove(const std::string& path);

}  // namespace Files
