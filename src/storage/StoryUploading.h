// What an upload changes in one of the user's own stories.
#pragma once

#include "model/records/StoryInfo.h"

// The story as it is sent: dated today and waiting for review, or with the user's privileges applied.
Record::StoryInfo asUploaded(Record::StoryInfo story);
// Stores those changes, once the server has accepted the story.
bool storeUploaded(const Record::StoryInfo& sent);
