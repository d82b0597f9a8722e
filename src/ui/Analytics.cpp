#include "ui/Analytics.h"

#include "host/Host.h"
#include "model/Dates.h"
#include "model/Text.h"

namespace {

constexpr std::int64_t kLongVisitMilliseconds = 120'000;

TextId nameOf(StoryType type) {
    if (isAudioStory(type)) return Text::analyticsAudioStory;
    if (type == StoryType::Video) return Text::analyticsVideoStory;
    return type == StoryType::PictureBook ? Text::analyticsPictureBookStory : Text::analyticsPictureStory;
}

}  // namespace

void reportLongVisit(const std::string& event, std::int64_t begunAt, StoryType type, int storyBgId) {
    if (Global::milliSecondNow() - begunAt < kLongVisitMilliseconds) return;
    const int background = type == StoryType::Picture ? storyBgId : 0;
    Host::get().analyticsEvent(event, {{"storybgId", std::to_string(background)}, {"storyType", nameOf(type).str()}});
}
