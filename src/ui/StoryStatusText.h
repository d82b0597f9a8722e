// Where one of the user's own stories stands, in words.
#pragma once

#include "model/Text.h"
#include "model/records/StoryInfo.h"
#include "ui/Palette.h"

inline TextId statusText(const Record::StoryInfo& story) {
    switch (story.status) {
        case StoryStatus::OnDevice: return Text::statusOnDevice;
        case StoryStatus::Rejected: return Text::statusRejected;
        case StoryStatus::Passed:
            return story.recommendStatus == RecommendStatus::None ? Text::statusPassed : Text::statusRecommended;
        default: return Text::statusWaiting;
    }
}

// The one colour of a state in words: done in green, waiting in amber, refused in coral, and brown for what has not
// been sent yet.
inline Color statusColor(const Record::StoryInfo& story) {
    switch (story.status) {
        case StoryStatus::OnDevice: return Palette::kBrown;
        case StoryStatus::Rejected: return Palette::kStateWrong;
        case StoryStatus::Passed: return Palette::kStateDone;
        default: return Palette::kStateWaiting;
    }
}
