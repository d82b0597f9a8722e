// The stories that are tagged for bedtime, and the sleep timer that ends them.
#pragma once

#include "model/ScreenTag.h"
#include "screens/playback/NightList.h"

class SleepTimerBox;

class BedtimeStoryLayer : public NightList {
public:
    static constexpr ScreenTag kTag = ScreenTag::BedtimeStory;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static BedtimeStoryLayer* create() { return new BedtimeStoryLayer; }

    void getBedtimeStoryListSuccess(const std::vector<StoryInfo>& page);
    void getBedtimeStoryListFail();

    // While the app is in the background, the music service keeps the time.
    void startFixedTime();
    void cancelFixedTime();

    // An open story set steps through its own episodes.
    void playPreviousStory() override;
    void playNextStory() override;

private:
    BedtimeStoryLayer();

    int receivedCount_ = 0;
    SleepTimerBox* timer_;
};
