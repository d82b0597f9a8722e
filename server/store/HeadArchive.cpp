/*
 * Keeps one zip of all heads in a folder, under a name made from a fingerprint of the heads. An
 * existing file with the right name is thus up to date, and a changed head leads to a new name and
 * a new archive.
 */
#include "server/store/HeadArchive.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "engine/base/Digest.h"
#include "engine/files/Files.h"
#include "server/store/Zip.h"

namespace fs = std::filesystem;

namespace Server {
namespace {

constexpr std::string_view kPrefix = "allhead-";
constexpr std::string_view kExtension = ".zip";

// Changes when a head comes, goes or is written again.
std::string fingerprint(const Shelf& heads, const std::vector<std::string>& names) {
    std::string facts;
    for (const auto& name : names) {
        // With an error code, a head that vanishes meanwhile doesn't throw; it only alters the
        // fingerprint.
        std::error_code error;
        const auto path = fs::path(heads.folder() + name);
        facts += fmt::format("{}\n{}\n{}\n", name, fs::file_size(path, error),
                             fs::last_write_time(path, error).time_since_epoch().count());
    }
    return sha256(facts).substr(0, 32);
}

}  // namespace

std::optional<std::string> HeadArchive::current() {
    const auto names = heads_.names();
    if (names.empty()) return std::nullopt;
    const auto path = fmt::format("{}{}{}{}", folder_, kPrefix, fingerprint(heads_, names), kExtension);

    // Taken before looking for the file, so that a call that waited finds the archive just packed
    // instead of packing it again.
    std::scoped_lock lock(packing_);
    if (Files::exists(path)) return path;
    std::map<std::string, std::string> files;
    for (const auto& name : names) {
        // A head removed since the names were listed is left out.
        if (auto bytes = heads_.read(name)) files[name] = std::move(*bytes);
    }
    const auto archive = zip(files);
    if (!archive || !Files::createFolder(folder_) || !Files::write(path, *archive)) return std::nullopt;
    // Older archives go; one that a reply still streams lives on until the reply closes it.
    std::error_code error;
    // Runs only once the new archive is written, so a failed attempt deletes nothing. Errors here
    // are ignored, since the new archive is usable even if an old one stays. The loop uses
    // increment(error) because ++ could throw.
    for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        if (entry->path() != path && entry->path().filename().string().starts_with(kPrefix))
            fs::remove(entry->path(), error);
    }
    return path;
}

}  // namespace Server
