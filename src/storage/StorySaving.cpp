// The database's commit decides a save. Before it, the new recordings are put in place and what they replace is set
// aside in a folder named after the save; the commit stores that name. Settling then drops the folder of a save that
// was committed, and puts back the files of one that was not.
#include "storage/StorySaving.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "model/Dates.h"
#include "model/LocalFileLayout.h"
#include "storage/MySqlite.h"

namespace {

std::string recordFolder() {
    return Files::writablePath() + LocalFileLayout::kRecordFolder;
}

std::string savesFolder() {
    return recordFolder() + "saving/";
}

// Holds each replaced narration under its own name. An empty file stands for one that did not exist.
std::string replacedFolder(const std::string& saveId) {
    return savesFolder() + saveId + "/replaced/";
}

// Nothing when the folder is there but cannot be read.
std::optional<std::vector<std::string>> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    if (error && error != std::errc::no_such_file_or_directory) return std::nullopt;
    return names;
}

bool putInPlace(const std::string& saveId, const std::string& storyId, const PageRecording& recording) {
    const bool isSilent = recording.path.empty();
    // A recorder without a microphone leaves no file, which is no reason to lose the story.
    if (!isSilent && Files::size(recording.path) <= 0) return true;
    const auto narration = LocalFileLayout::narration(storyId, recording.page);
    if (narration.empty()) return false;

    const auto replaced = replacedFolder(saveId) + LocalFileLayout::narrationName(storyId, recording.page);
    if (!(Files::exists(narration) ? Files::rename(narration, replaced) : Files::write(replaced, ""))) return false;
    if (!Files::syncFolder(replacedFolder(saveId))) return false;
    if (isSilent) return true;

    // A copy, so that the recorder's file is still there for another try.
    const auto sound = Files::read(recording.path);
    const auto copy = savesFolder() + saveId + "/incoming";
    return !sound.empty() && Files::write(copy, sound) && Files::rename(copy, narration);
}

bool putInPlace(const std::string& saveId, const std::string& storyId, const std::vector<PageRecording>& recordings) {
    return Files::createFolder(replacedFolder(saveId)) &&
           std::ranges::all_of(recordings, [&](const auto& one) { return putInPlace(saveId, storyId, one); }) &&
           Files::syncFolder(recordFolder());
}

// It can be cut off at any point and run again.
bool putBack(const std::string& saveId) {
    const auto names = namesIn(replacedFolder(saveId));
    if (!names) return false;
    for (const auto& name : *names) {
        const auto replaced = replacedFolder(saveId) + name;
        const auto narration = recordFolder() + name;
        if (!(Files::size(replaced) == 0 ? Files::remove(narration) : Files::rename(replaced, narration))) return false;
    }
    return Files::syncFolder(recordFolder());
}

bool settle(const std::string& saveId) {
    const auto lastSaveId = MySqlite::user()->getLastSaveId();
    if (!lastSaveId) return false;
    // A commit ends with the removal of the journal, which must reach the disk before the way back is given up.
    const bool isSettled = saveId == *lastSaveId ? Files::syncFolder(Files::writablePath()) : putBack(saveId);
    return isSettled && Files::remove(savesFolder() + saveId);
}

bool save(const std::string& storyId, const std::vector<PageRecording>& recordings,
          const std::function<bool(MySqlite&)>& writeRows) {
    // The database knows only the last save, so an earlier one has to be out of the way.
    if (!settleInterruptedSave()) return false;
    // A database that cannot be read could not tell afterwards whether the save was committed, and its files would
    // stay behind for good. So nothing is touched.
    if (!MySqlite::user()->getLastSaveId()) return false;
    const auto saveId = MySqlite::createStoryId();
    const auto commit = [&] {
        const auto database = MySqlite::user();
        return database->transact(
            [&] { return writeRows(*MySqlite::getInstance()) && database->setLastSaveId(saveId); });
    };
    // A commit can report a failure and yet have happened.
    const bool isSaved =
        putInPlace(saveId, storyId, recordings) && (commit() || MySqlite::user()->getLastSaveId() == saveId);
    settle(saveId);
    if (isSaved)
        for (const auto& recording : recordings) Files::remove(recording.path);
    return isSaved;
}

}  // namespace

Record::StoryInfo makeNewStory(StoryType type) {
    const auto* user = UserInfo::getInstance();
    const auto today = Global::getCurrentTimeHorizontal();
    return {.uid = user->uid,
            .name = user->shownName(),
            .storyId = MySqlite::createStoryId(),
            .verdict = kNoVerdict,
            .createTime = today,
            .updateTime = today,
            .type = type,
            .isShow = 1};
}

bool saveNewStory(const Record::StoryInfo& story, const std::vector<PageRecording>& recordings) {
    int& storyNum = UserInfo::getInstance()->storyNum;
    const auto writeRows = [&](MySqlite& database) {
        return database.insertStoryInfo(story) && database.setStoryNum(storyNum + 1);
    };
    if (!save(story.storyId, recordings, writeRows)) return false;
    ++storyNum;
    MySqlite::user()->sendUserInfoToServer();
    return true;
}

bool saveEditedStory(const Record::StoryInfo& story, const std::vector<PageRecording>& recordings) {
    return save(story.storyId, recordings, [&](MySqlite& database) { return database.modifyStoryInfo(story); });
}

bool settleInterruptedSave() {
    const auto saveIds = namesIn(savesFolder());
    return saveIds && std::ranges::all_of(*saveIds, settle);
}
