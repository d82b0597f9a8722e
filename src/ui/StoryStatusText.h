// Where one of the user's own stories stands, in words.
#pragma once

#include "model/Text.h"
#include "model/records/StoryInfo.h"

inline TextId statusText(const Record::StoryInfo& story) {
    switch (story.status) {
        case StoryStatus::OnDevice: return Text::statusOnDevice;
        case StoryStatus::Rejected: return Text::statusRejected;
        case StoryStatus::Passed:
            return story.recommendStatus == RecommendStatus::None ? Text::statusPassed : Text::statusRecommended;
        default: return Text::statusWaiting;
    }
}
