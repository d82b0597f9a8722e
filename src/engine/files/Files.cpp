/*
 * Resolves names along a list of folders and replaces files in one step, so that a reader finds
 * the old content or the new. Lookups go through `fullPath`, which takes absolute names as they
 * are and tries relative ones from the front of the list. The functions that write, rename or
 * remove use their paths as given. The folder list and writable folder share one mutex, which is
 * not recursive, so code that holds it must not call a function that locks it.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

std::string asFolder(const fs::path& folder) {
    std::error_code ignored;
    // Joining an empty name adds the closing slash, so names can simply be appended. Normalising
    // makes "/a/bin/../package" into "/a/package/", which lets folders be compared as text.
    return (fs::absolute(folder, ignored) / "").lexically_normal().string();
}

struct Folders {
    std::mutex mutex;  // Pictures are looked up on the loading thread too.
    std::vector<std::string> searchPath{asFolder(programFolder() + "../package")};
    std::string writable;
};

// Never destroyed, so that destructors can still save while the process exits.
Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int file, std::string_view bytes) {
    // One call may take only part of the bytes, so those are cut off the front and the rest is
    // tried again.
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string programFolder() {
    std::error_code ignored;
    return asFolder(fs::read_symlink("/proc/self/exe", ignored).parent_path());
}

void setPackageFolder(const std::string& folder) {
    std::scoped_lock lock(folders().mutex);
    folders().searchPath = {asFolder(folder)};
}

std::string packageFolder() {
    std::scoped_lock lock(folders().mutex);
    return folders().searchPath.back();
}

void addSearchPath(const std::string& folder) {
    std::scoped_lock lock(folders().mutex);
    auto& searchPath = folders().searchPath;
    const auto entry = asFolder(folder);
    // Only the front is compared. Repeating the latest folder changes nothing, while one from
    // further back is inserted again and gains priority. The last entry stays the package either
    // way.
    if (searchPath.front() != entry) searchPath.insert(searchPath.begin(), entry);
}

void setWritablePath(const std::string& folder) {
    createFolder(folder);
    std::scoped_lock lock(folders().mutex);
    folders().writable = asFolder(folder);
}

std::string writablePath() {
    std::scoped_lock lock(folders().mutex);
    return folders().writable;
}

std::string fullPath(std::string_view name) {
    if (name.starts_with('/')) return isFile(name) ? std::string(name) : std::string();
    std::scoped_lock lock(folders().mutex);
    // Copied on purpose, since `append` changes the string.
    for (auto path : folders().searchPath) {
        if (isFile(path.append(name))) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !fullPath(name).empty();
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::int64_t size(std::string_view name) {
    std::error_code error;
    const auto bytes = fs::file_size(fullPath(name), error);
    return error ? -1 : static_cast<std::int64_t>(bytes);
}

std::string extension(std::string_view name) {
    auto result = fs::path(name).extension().string();
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (auto& letter : result) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return result;
}

bool isConfined(std::string_view path) {
    // The length is given because the second character is a NUL, where the view would otherwise
    // end.
    constexpr std::string_view kRefused("\\\0", 2);
    if (path.empty() || path.starts_with('/') || path.find_first_of(kRefused) != path.npos) return false;
    const fs::path steps(path);
    // Whole steps are compared, so "a/..b" passes, while "a/../b" is refused although it leads
    // back inside.
    return std::none_of(steps.begin(), steps.end(), [](const fs::path& step) { return step == ".."; });
}

std::string read(std::string_view name) {
    const auto path = fullPath(name);
    std::string bytes(std::max<std::int64_t>(Files::size(path), 0), '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after it was measured fails here and reads as empty, not as bytes padded
    // with zeros.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    // Beside the target, because a rename cannot cross file systems.
    const auto temporary = path + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Synced before the rename, so that the final name does not reach the disk ahead of its
    // content.
    bool written = file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0;
    if (file >= 0) written = ::close(file) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    // The caller may tell a full disk from a folder that may not be written to.
    const int error = errno;
    Log::error("cannot write {}: {}", path, std::strerror(error));
    ::unlink(temporary.c_str());
    // Logging and unlink may have changed errno since it was saved.
    errno = error;
    return false;
}

bool createFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Judged by the outcome, so a folder that was already there counts as success.
    return isFolder(path);
}

bool rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    Log::error("cannot rename {} to {}: {}", from, to, std::strerror(errno));
    return false;
}

bool syncFolder(const std::string& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    // Some file systems cannot sync a folder, and say so with EINVAL.
    const bool isSynced = ::fsync(folder) == 0 || errno == EINVAL;
    ::close(folder);
    return isSynced;
}

bool remove(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error, so removing it twice succeeds both times.
    fs::remove_all(path, error);
    return !error;
}

}  // namespace Files
