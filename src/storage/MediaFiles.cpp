// Writing, deleting and unpacking the files of stories, users and books.
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/LocalFileLayout.h"
#include "storage/KvZipArchive.h"
#include "storage/MySqlite.h"
#include "storage/StoryFiles.h"

namespace {

constexpr char kStagingFolder[] = "unpacking/";
// One head for each user of the server. The photo picker's pictures and the heads of a sign-in take a few hundred KB.
constexpr KvZipArchive::Limits kHeadLimits{
    .mostEntries = 20'000, .largestEntry = 8 * KvZipArchive::kMegabyte, .largestTotal = 256 * KvZipArchive::kMegabyte};

bool write(const std::string& path, std::string_view bytes) {
    return !path.empty() && Files::createFolder(std::filesystem::path(path).parent_path()) && Files::write(path, bytes);
}

bool save(const std::string& path, std::string_view bytes, fmt::format_string<const std::string&> failureLine,
          const std::string& name) {
    // Even an empty file would keep the real one from being fetched.
    if (bytes.empty()) return false;
    if (write(path, bytes)) return true;
    Log::error(failureLine, name);
    return false;
}

bool isInWritableFolder(std::string_view path) {
    const auto folder = Files::writablePath();
    return path.starts_with(folder) && Files::isConfined(path.substr(folder.size()));
}

bool unpackInto(const std::string& zipPath, const std::string& folder, const KvZipArchive::Limits& limits) {
    KvZipArchive archive;
    if (archive.unzipOpenFile(zipPath) && archive.unzipFileToAndOverWrite(folder, limits)) return true;
    Log::error("could not unpack {}", zipPath);
    return false;
}

// A book counts as downloaded once its folder is there, so a new folder appears whole or not at all, even when the app
// is ended half way.
bool unpack(const std::string& zipPath, const std::string& folder, const KvZipArchive::Limits& limits) {
    if (Files::isFolder(folder)) return unpackInto(zipPath, folder, limits);
    const auto staging = Files::writablePath() + kStagingFolder;
    const auto parent = (std::filesystem::path(folder) / "..").lexically_normal();
    const bool isUnpacked = Files::remove(staging) && unpackInto(zipPath, staging, limits) &&
                            Files::createFolder(parent) && Files::rename(staging, folder);
    Files::remove(staging);
    return isUnpacked;
}

}  // namespace

bool MySqlite::saveOtherUserHead(const std::string& uid, std::string_view bytes) {
    if (!save(LocalFileLayout::head(uid), bytes, "saveOtherUserHead {} photo error", uid)) return false;
    headArrived(uid, bytes);
    return true;
}

bool MySqlite::saveHeadZip(const std::string& fileName, std::string_view bytes) {
    return save(LocalFileLayout::topFile(fileName), bytes, "saveHeadZip {} photo error",
                Files::writablePath() + fileName);
}

bool MySqlite::saveOtherUserRecord(const std::string& name, std::string_view bytes) {
    return save(LocalFileLayout::recordFile(name, ".mp3"), bytes, "saveRecord {}  error", name);
}

bool MySqlite::saveStoryVideo(const std::string& name, std::string_view bytes) {
    return save(LocalFileLayout::recordFile(name, ".mp4"), bytes, "saveVideo {}  error", name);
}

bool MySqlite::saveStoryCover(const std::string& name, std::string_view bytes) {
    return save(LocalFileLayout::recordFile(name, ".png"), bytes, "saveCover {}  error", name);
}

bool MySqlite::saveReadFile(const std::string& fileName, std::string_view bytes) {
    return save(LocalFileLayout::readFile(fileName), bytes, "saveReadFile {}  error", fileName);
}

bool MySqlite::copyHeadData(const char* name) {
    const auto bytes = Files::read(name);
    if (!bytes.empty() && write(LocalFileLayout::head(UserInfo::getInstance()->uid), bytes)) return true;
    Log::error("head write error");
    return false;
}

void MySqlite::deleteStoryRecordOrVideo(const UserInfo::StoryInfo& story) {
    for (const auto& name : storyFileNames(story)) Files::remove(LocalFileLayout::recordFile(name));
    Files::remove(LocalFileLayout::cover(story.storyId));
}

bool MySqlite::needsStreaming(const UserInfo::StoryInfo& story) {
    if (story.type == StoryType::Video) return !Files::exists(LocalFileLayout::video(story.storyId));
    return isAudioStory(story.type) && !Files::exists(LocalFileLayout::narration(story.storyId, 1));
}

bool MySqlite::unZip(const std::string& fileName) {
    return unpack(LocalFileLayout::topFile(fileName), Files::writablePath() + LocalFileLayout::kHeadFolder,
                  kHeadLimits);
}

bool MySqlite::unReadZip(const std::string& zipPath, const std::string& folder) {
    Log::info("readzip file path = {}", zipPath);
    if (!isInWritableFolder(zipPath)) return false;
    const bool isUnpacked = isInWritableFolder(folder) && unpack(zipPath, folder, KvZipArchive::kBookLimits);
    Files::remove(zipPath);
    return isUnpacked;
}

void MySqlite::clearUnfinishedUnpacking() {
    Files::remove(Files::writablePath() + kStagingFolder);
    // A book's archive is removed as soon as it is unpacked, so one that is there was never unpacked whole.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::writablePath(), error)) {
        const auto name = entry.path().filename().string();
        if (entry.path().extension() == ".zip" && name != LocalFileLayout::kHeadArchive && entry.is_regular_file(error))
            Log::info("removing the unfinished {}: {}", name, Files::remove(entry.path().string()));
    }
}
