/*
 * Reads and writes whole files as bytes and lists folders.
 */
#include "assets/FileIo.h"

#include <algorithm>
#include <fstream>

#include "assets/Mistake.h"

namespace assets {

std::string readFile(const Path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string content(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since its size was taken fails here too, while an empty one gives an
    // empty string.
    if (error || !stream.read(content.data(), std::ssize(content))) throw Mistake(file, "cannot be read");
    return content;
}

void writeFile(const Path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here reveals a full disk, which the destructor would pass over in silence.
    if (!stream.write(content.data(), std::ssize(content)).flush()) throw Mistake(file, "cannot be written");
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Folders are walked in no fixed order; sorting makes every build see the same one.
    std::ranges::sort(files);
    return files;
}

}  // namespace assets
