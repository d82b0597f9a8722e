/*
 * Reads and writes files under one folder, whose path is put before each name as plain text.
 * `read` and `write` take names with subfolders if Files::isConfined accepts them, while `remove`
 * takes plain names only. Each of the three turns a temporary name away, and `names` leaves such
 * files out.
 */
#include "server/store/Shelf.h"

#include <algorithm>
#include <filesystem>

#include "engine/files/Files.h"

namespace fs = std::filesystem;

namespace Server {

bool Shelf::isPlainName(std::string_view name) {
    constexpr std::size_t kLongestName = 200;
    constexpr std::string_view kRefused = "/\\\";";
    // Taking the letter as unsigned lets UTF-8 bytes above 127 pass; as negative chars they would
    // fall below the space.
    const auto isFit = [&](unsigned char letter) { return letter >= ' ' && kRefused.find(letter) == kRefused.npos; };
    return !name.empty() && name.size() <= kLongestName && !name.starts_with('.') && !isTemporary(name) &&
           std::ranges::all_of(name, isFit);
}

bool Shelf::isTemporary(std::string_view name) {
    return name.ends_with(".tmp");
}

std::vector<std::string> Shelf::names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        // `folder_` ends with "/", so "/data/media/a/b.png" in "/data/media/" gives "a/b.png".
        auto name = entry->path().string().substr(folder_.size());
        if (entry->is_regular_file(error) && !isTemporary(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Shelf::read(const std::string& name) const {
    if (!Files::isConfined(name) || isTemporary(name) || !Files::exists(folder_ + name)) return std::nullopt;
    return Files::read(folder_ + name);
}

bool Shelf::write(const std::string& name, std::string_view bytes) {
    const fs::path path = folder_ + name;
    return Files::isConfined(name) && !isTemporary(name) && Files::createFolder(path.parent_path()) &&
           Files::write(path, bytes);
}

void Shelf::remove(const std::string& name) {
    if (isPlainName(name)) Files::remove(folder_ + name);
}

bool Shelf::copyFrom(const std::string& folder) {
    // A missing source counts as success, so a world may come without some of its folders.
    if (!Files::isFolder(folder)) return true;
    std::error_code error;
    Files::createFolder(folder_);
    fs::copy(folder, folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

}  // namespace Server
