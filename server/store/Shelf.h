// A folder of files that clients ask for by name. No name leads out of it. A file is written whole under its name, so
// a reader gets the old bytes or the new ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

class Shelf {
public:
    // `folder` is absolute and ends with "/".
    explicit Shelf(std::string folder) : folder_(std::move(folder)) {}

    // A file name without a folder, which can also stand unquoted in a header, and not that of a file half written.
    static bool isPlainName(std::string_view name);
    // What a write leaves when it is cut off.
    static bool isTemporary(std::string_view name);

    const std::string& folder() const { return folder_; }
    // Every file below the folder, by its path from there, sorted. None is temporary.
    std::vector<std::string> names() const;
    std::optional<std::string> read(const std::string& name) const;
    [[nodiscard]] bool write(const std::string& name, std::string_view bytes);
    void remove(const std::string& name);
    // Adds every file below `folder`, if there is such a folder.
    [[nodiscard]] bool copyFrom(const std::string& folder);

private:
    std::string folder_;
};

}  // namespace Server
