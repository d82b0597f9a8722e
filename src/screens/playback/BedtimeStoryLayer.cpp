/*
 * Collects the bedtime stories page by page, keeping story sets and the audio stories that may be
 * read, and shows the list once a short page arrives. The sleep timer stops the host's music
 * service, and its remaining seconds can be handed to the host.
 */
#include "screens/playback/BedtimeStoryLayer.h"

#include "host/Host.h"
#include "protocol/NetworkUtil.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/playback/SleepTimerBox.h"
#include "screens/playback/StoryVisit.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr char kBedtimeTag[] = "27";
constexpr std::size_t kFullPage = 20;

void stopForTheNight() {
    Host::get().musicService().stop();
}

}  // namespace

REGISTER_SCREEN(BedtimeStoryLayer, {.open = openLayer<BedtimeStoryLayer>});

BedtimeStoryLayer::BedtimeStoryLayer()
    : NightList(Text::bedtimeTitle, {}), timer_(panel_->add(SleepTimerBox::create(stopForTheNight), kSideCenter)) {
    Global::getWaitTip();
    NetworkUtil::getInstance()->getClassifySearchList(kBedtimeTag, receivedCount_);
}

void BedtimeStoryLayer::getBedtimeStoryListSuccess(const std::vector<StoryInfo>& page) {
    for (const StoryInfo& story : page)
        if (story.type == StoryType::StorySet || (isAudioStory(story.type) && canReadStory(story)))
            stories_.push_back(story);
    // Counts what was received, not what was kept: if 12 of 20 stories pass the filter, the next
    // request still starts at 20.
    receivedCount_ += static_cast<int>(page.size());
    // A total of exactly 40 takes a third, empty page to end the list.
    if (page.size() < kFullPage) return showStories();
    NetworkUtil::getInstance()->getClassifySearchList(kBedtimeTag, receivedCount_);
}

// Pages that arrived before the failure are still shown.
void BedtimeStoryLayer::getBedtimeStoryListFail() {
    showStories();
    Global::showInfo(Text::networkError);
}

void BedtimeStoryLayer::startFixedTime() {
    if (const int seconds = timer_->getSecondsLeft(); seconds > 0) Host::get().startFixedTime(seconds);
}

void BedtimeStoryLayer::cancelFixedTime() {
    Host::get().cancelFixedTime();
}

void BedtimeStoryLayer::playPreviousStory() {
    if (auto* set = findLayer<BedtimeStorySetLayer>()) return set->playPreviousStory();
    NightList::playPreviousStory();
}

void BedtimeStoryLayer::playNextStory() {
    if (auto* set = findLayer<BedtimeStorySetLayer>()) return set->playNextStory();
    NightList::playNextStory();
}
