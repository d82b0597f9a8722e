/*
 * Makes the changes on a copy, so the device's row stays as it was until storeUploaded writes
 * those four columns.
 */
#include "storage/StoryUploading.h"

#include "model/Dates.h"
#include "storage/MySqlite.h"

Record::StoryInfo asUploaded(Record::StoryInfo story) {
    const auto* user = UserInfo::getInstance();
    story.status = user->defPass == 1 ? StoryStatus::Passed : StoryStatus::Waiting;
    story.updateTime = Global::getCurrentTimeHorizontal();
    // Privileges only set these two: a story that already has mark or daily keeps it when the user
    // lacks the privilege.
    if (user->defBoutique == 1) story.mark = 1;
    if (user->defDays == 1) story.daily = 1;
    return story;
}

bool storeUploaded(const Record::StoryInfo& sent) {
    const auto database = MySqlite::user();
    // One transaction holds all four columns, and the first that fails skips the rest.
    return database->transact([&] {
        return database->setStoryMark(sent.storyId, sent.mark) && database->setStoryDaily(sent.storyId, sent.daily) &&
               database->setStoryStatus(sent.storyId, sent.status) &&
               database->setStoryUpdateTime(sent.storyId, sent.updateTime);
    });
}
