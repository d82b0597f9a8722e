// Pushing the user and stories to the server, and asking it for the files that the device lacks.
#include "engine/base/MainThread.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/ListFormats.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"
#include "storage/StoryFiles.h"
#include "storage/Table.h"

namespace {

// A name that could not be saved is not worth asking for.
bool isMissing(const std::string& path) {
    return !path.empty() && !Files::exists(path);
}

// Each file waits for the one before it, so that the server never lists a story whose sound it lacks.
void sendFilesThenRecord(const UserInfo::StoryInfo& story, std::vector<std::string> names) {
    auto* network = NetworkUtil::getInstance();
    if (names.empty()) return network->saveStory(story);
    const auto name = names.front();
    names.erase(names.begin());
    const auto path = LocalFileLayout::recordFile(name);
    const auto bytes = Files::read(path);
    const auto onDone = [story, names](bool isAccepted) {
        if (isAccepted) return sendFilesThenRecord(story, names);
        NetworkUtil::getInstance()->connectFail("saveStory");
    };
    // Like any reply, the failure to read a file must not arrive inside the caller's own call.
    if (std::ssize(bytes) != Files::size(path)) return MainThread::post(std::bind_front(onDone, false));
    network->uploadRecord(name, bytes, {}, onDone);
}

}  // namespace

void MySqlite::sendUserInfoToServer() {
    const auto byUid = where("uid = ?", UserInfo::getInstance()->uid);
    UserInfo::UserData record{lastOf(Table(user_, AppConstants::kUserTable).records<Record::Account>(__func__, byUid))};
    if (record.uid.empty()) return;
    record.id = UserRowId::None;
    record.propList = Table(user_, AppConstants::kUserPropsTable).values<int>(__func__, "propId", byUid);
    if (user_.isOpen()) NetworkUtil::getInstance()->saveUser(record);
}

void MySqlite::sendStoryInfoToServer(const UserInfo::StoryInfo& story) {
    sendFilesThenRecord(story, storyFileNames(story));
}

void MySqlite::sendHeadDataToServer(const std::string& picturePath) {
    sendHeadDataToServer(UserInfo::getInstance()->uid, Files::read(picturePath));
}

void MySqlite::sendHeadDataToServer(const std::string& uid, std::string_view bytes) {
    saveOtherUserHead(uid, bytes);
    if (bytes.empty() || LocalFileLayout::head(uid).empty()) return;
    NetworkUtil::getInstance()->uploadHead(LocalFileLayout::headName(uid), bytes);
}

void MySqlite::updateAllOtherUserHead() {
    NetworkUtil::getInstance()->getHeadZip();
}

bool MySqlite::getStoryCoverFromServer(const std::string& storyId, StoryType type) {
    using enum StoryType;
    const bool hasCover = type == Picture || type == Video || type == AudioFile || type == StorySet;
    if (!hasCover || !isMissing(LocalFileLayout::cover(storyId))) return false;
    NetworkUtil::getInstance()->getPicture(LocalFileLayout::coverName(storyId));
    return true;
}

int MySqlite::getRecordFromServer(const UserInfo::StoryInfo& story) {
    if (!isPagedStory(story.type)) return 0;
    int page = 0;
    int requests = 0;
    for (const int seconds : Global::analyzeRecordDuration(story.durationInfo)) {
        if (++page > story.pageNum) break;
        if (seconds <= 0 || !isMissing(LocalFileLayout::narration(story.storyId, page))) continue;
        NetworkUtil::getInstance()->getRecord(LocalFileLayout::narrationName(story.storyId, page));
        ++requests;
    }
    return requests;
}
