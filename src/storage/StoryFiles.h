// Which files make up a story.
#pragma once

#include <string>
#include <vector>

#include "model/records/StoryInfo.h"

// The names of the story's own files that are in the record folder, in the order in which they are uploaded. Only
// videos and sets have a cover of their own.
std::vector<std::string> storyFileNames(const Record::StoryInfo& story);
