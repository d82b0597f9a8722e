// Brings the server's copy of one of the signed-in user's stories onto the device.
#pragma once

#include <vector>

#include "model/UserInfo.h"

// Tells `friends` when the story has just passed its review. False when the device's row stays as it is, because it
// holds changes that have not been uploaded or could not be written.
bool mergeStoryFromServer(UserInfo::StoryInfo story, const std::vector<UserInfo::UserData>& friends);
