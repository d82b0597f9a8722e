/*
 * Turns the raw text fields of a story into sums, ids and short phrases. Both time phrases rest on
 * totalSeconds, so they agree on what counts.
 */
#include "screens/discovery/StoryFacts.h"

#include <algorithm>

#include "model/ListFormats.h"
#include "model/Strings.h"
#include "model/Text.h"

namespace StoryFacts {

int totalSeconds(std::string_view durationInfo) {
    int total = 0;
    // A negative duration counts as zero, so it can't reduce the sum of the other pages.
    for (const int seconds : Global::analyzeRecordDuration(durationInfo)) total += std::max(seconds, 0);
    return total;
}

std::string minutesAndSeconds(std::string_view durationInfo) {
    const int total = totalSeconds(durationInfo);
    const int minutes = total / 60;
    const int seconds = total % 60;
    if (total == 0) return fmt::format("0{}0{}", Text::minutesUnit, Text::secondsUnit);
    std::string text;
    if (minutes > 0) text += fmt::format("{}{}", minutes, Text::minutesUnit);
    if (seconds > 0) text += fmt::format("{}{}", seconds, Text::secondsUnit);
    return text;
}

std::string hoursMinutesAndSeconds(const std::vector<Record::StoryInfo>& stories) {
    int total = 0;
    for (const auto& story : stories) total += totalSeconds(story.durationInfo);
    // For 3725 seconds this gives 1 hour, then 125 / 60 = 2 minutes, then 5 seconds.
    return fmt::format("{}{}{}{}{}{}", total / 3600, Text::hoursUnit, total % 3600 / 60, Text::minutesUnit, total % 60,
                       Text::secondsUnit);
}

std::vector<std::string> setMembers(std::string_view storyInfo) {
    // Only one separator is dropped, so "a,b," is split as "a,b".
    if (storyInfo.ends_with(',')) storyInfo.remove_suffix(1);
    return Global::strSeparateToVector(storyInfo, ",");
}

std::string dateOf(std::string_view time) {
    // A shorter time comes back whole, and an empty one stays empty.
    return std::string(time.substr(0, 10));
}

}  // namespace StoryFacts
