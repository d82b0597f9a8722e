/*
 * Finds the user's home, picture and media folders from the environment and the desktop's
 * user-dirs.dirs file, with the usual English names as fallback. The home folder is settled first,
 * since the other paths are built on it.
 */
#include "host/desktop/UserFolders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/files/Files.h"

namespace {

struct KnownFolder {
    const char* key;
    const char* usualName;
};

constexpr KnownFolder kPictures{"PICTURES", "Pictures"};
constexpr KnownFolder kMediaFolders[] = {
    {"MUSIC", "Music"},         {"VIDEOS", "Videos"},   {"DOWNLOAD", "Downloads"},
    {"DOCUMENTS", "Documents"}, {"DESKTOP", "Desktop"},
};

std::string asFolder(const std::string& path) {
    // Joining with an empty part adds the closing slash, and normalising removes doubled ones:
    // "/home/me" and "/home/me//" both become "/home/me/".
    return (std::filesystem::path(path) / "").lexically_normal();
}

std::string folderFromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value is passed over for the fallback.
    return value && *value == '/' ? asFolder(value) : fallback;
}

// `settings` holds lines such as XDG_MUSIC_DIR="$HOME/Music".
std::string locate(const KnownFolder& folder, const std::string& settings, const std::string& home) {
    constexpr std::string_view kHome = "$HOME/";
    // The leading line break ties the match to the start of a line, so an entry behind a "#" is
    // not taken. ofThisUser puts a break before the file's text so that its first line can match
    // too.
    const std::string opening = std::string("\nXDG_") + folder.key + "_DIR=\"";
    const auto line = settings.find(opening);
    if (line == std::string::npos) return asFolder(home + folder.usualName);
    const auto start = line + opening.size();
    const std::string path = settings.substr(start, settings.find('"', start) - start);
    return asFolder(path.starts_with(kHome) ? home + path.substr(kHome.size()) : path);
}

}  // namespace

UserFolders UserFolders::ofThisUser() {
    UserFolders folders{folderFromEnvironment("HOME", "/")};
    const std::string settings =
        "\n" + Files::read(folderFromEnvironment("XDG_CONFIG_HOME", folders.home + ".config/") + "user-dirs.dirs");
    folders.pictures = locate(kPictures, settings, folders.home);
    if (!Files::isFolder(folders.pictures)) folders.pictures = folders.home;
    for (const auto& folder : kMediaFolders) folders.media.push_back(locate(folder, settings, folders.home));
    return folders;
}

UserFolders UserFolders::allIn(const std::string& folder) {
    const std::string path = asFolder(folder);
    return {path, path, {path}};
}

std::string hostCacheFolder() {
    return Files::writablePath() + "host/";
}
