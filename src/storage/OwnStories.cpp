/*
 * Counts the places that stories take against the user's limit, and gives places up again.
 * Withdrawing works from the database outwards: rows and the new count go in one transaction, then
 * the count in memory, the files and the server follow.
 */
#include "storage/OwnStories.h"

#include <algorithm>

#include "model/UserInfo.h"
#include "storage/MySqlite.h"

int countUsedUploadPlaces() {
    return MySqlite::user()->getStoryInfoWithoutReadStoryPassOrWaitPassNum(UserInfo::getInstance()->uid);
}

bool hasUploadPlace() {
    return countUsedUploadPlaces() < UserInfo::getInstance()->getMaxUploadStoryNum();
}

bool deleteWithdrawnStories(const std::vector<Record::StoryInfo>& stories) {
    UserInfo* user = UserInfo::getInstance();
    // With 3 stories counted and 5 withdrawn this gives 0 instead of -2. The cast keeps the
    // subtraction signed.
    const int count = std::max(user->storyNum - static_cast<int>(stories.size()), 0);
    const auto database = MySqlite::user();
    const auto deleteRow = [&](const Record::StoryInfo& story) { return database->deleteStoryInfo(story.storyId); };
    if (!database->transact([&] { return std::ranges::all_of(stories, deleteRow) && database->setStoryNum(count); }))
        return false;

    // Reached only after the transaction has succeeded, because neither this count nor a deleted
    // file could be rolled back with it.
    user->storyNum = count;
    for (const auto& story : stories) MySqlite::deleteStoryRecordOrVideo(story);
    // Reads the user's row back from the database, so it has to come after the transaction.
    database->sendUserInfoToServer();
    return true;
}
