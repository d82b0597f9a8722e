// What the discovery screens tell of a story, or of a user's stories, in words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records/StoryInfo.h"

namespace StoryFacts {

// The narration seconds of all pages; a part that is not a number counts nothing.
int totalSeconds(std::string_view durationInfo);
// "1m 27s", "2m ", "45s", or "0m 0s" for nothing.
std::string minutesAndSeconds(std::string_view durationInfo);
// All three parts, zeros too: "1h 2m 5s".
std::string hoursMinutesAndSeconds(const std::vector<Record::StoryInfo>& stories);
// The ids of a set's members; a trailing separator is dropped.
std::vector<std::string> setMembers(std::string_view storyInfo);
// The first ten characters of a time, which are its date.
std::string dateOf(std::string_view time);

}  // namespace StoryFacts
