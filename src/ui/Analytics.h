// What the editor, the recorder and the players tell the analytics service.
#pragma once

#include <cstdint>
#include <string>

#include "model/Enums.h"

// Sends `event` when two minutes have passed since `begunAt`, in milliseconds since 1970.
void reportLongVisit(const std::string& event, std::int64_t begunAt, StoryType type, int storyBgId);
