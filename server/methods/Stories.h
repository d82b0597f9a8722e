// What several topics and the operator do with stories.
#pragma once

#include "server/store/Store.h"

namespace Server {

// Whether other users may find it.
inline bool isPublic(const StoryInfo& story) {
    return story.isShow == 1 && story.status == StoryStatus::Passed;
}

inline bool awaitsReview(const StoryInfo& story) {
    return story.isShow == 1 && story.status == StoryStatus::Waiting;
}

// Brings a user's uploadStoryNum up to date, after a story became public or ceased to be.
inline void countPublicStories(Store& store, const std::string& uid) {
    const auto passed = std::to_string(toInt(StoryStatus::Passed));
    const auto count = store.stories.countWhere("owner = ?1 AND shown = 1 AND status = ?2", {uid, passed});
    store.users.change(uid, [&](UserData& user) { user.uploadStoryNum = static_cast<int>(count); });
}

}  // namespace Server
