/*
 * Brings a story received from the server into the user database. An unknown story is inserted; a
 * known one is compared with its stored row, which decides whether it may be overwritten and
 * whether friends hear of it.
 */
#include "storage/StoryMerge.h"

#include <algorithm>

#include "model/Dates.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"

namespace {

void sendNewStoryToFriend(const UserInfo::StoryInfo& story, const UserInfo::UserData& receiver) {
    const UserInfo* user = UserInfo::getInstance();
    NetworkUtil::getInstance()->userEvent({.msgId = story.storyId,
                                           .userida = receiver.uid,
                                           .useridb = user->uid,
                                           .useridbName = user->showName ? user->secondName : user->name,
                                           .useridbScore = user->uploadStoryNum,
                                           .useridbLevel = user->level,
                                           .type = FriendEventType::StoryPublished,
                                           .msg1 = story.storyName,
                                           .sendTime = Global::getCurrentTimeHorizontal()});
}

}  // namespace

bool mergeStoryFromServer(UserInfo::StoryInfo story, const std::vector<UserInfo::UserData>& friends) {
    const auto database = MySqlite::user();
    // A story that is new to this device is stored without telling friends, even if it has already
    // passed.
    if (!database->haveStory(story.storyId)) return database->insertStoryInfo(story);

    const auto stored = database->getStoryInfo(story.storyId);
    // A story whose stored status is OnDevice keeps its row, and the server's copy is dropped.
    // False therefore does not always mean a database error.
    if (stored.status == StoryStatus::OnDevice) return false;

    // Only the step from waiting to passed sends events. Once the row holds Passed, merging the
    // same story again sends none, so the old status must be read before the update.
    const bool wasWaiting = stored.status == StoryStatus::Waiting || stored.status == StoryStatus::InReview;
    if (wasWaiting && story.status == StoryStatus::Passed)
        for (const auto& receiver : friends) sendNewStoryToFriend(story, receiver);

    // A bonus that has been paid stays paid, also when the server never heard of it.
    story.result = std::max(story.result, stored.result);
    return database->updateStoryInfo(story);
}
