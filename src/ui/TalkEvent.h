// What a side of a paid talk tells the other: that the talk begins, with the story's name, or that it ends.
#pragma once

#include <string>

#include "model/Enums.h"

void sendTalkEvent(FriendEventType type, const std::string& receiver, const std::string& storyId,
                   const std::string& storyName, const std::string& inviteId);
