// What a list's play button does.
#pragma once

#include "model/records/StoryInfo.h"

// Lists the episodes of a story set, and plays any other story.
void openStory(const Record::StoryInfo& story);
