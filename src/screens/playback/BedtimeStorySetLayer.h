// The episodes of a story set, which it fetches one by one.
#pragma once

#include "model/ScreenTag.h"
#include "screens/playback/NightList.h"

class BedtimeStorySetLayer : public NightList {
public:
    static constexpr ScreenTag kTag = ScreenTag::BedtimeStorySet;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static BedtimeStorySetLayer* create(const StoryInfo& set) { return new BedtimeStorySetLayer(set); }

    void getStoryInfoSuccess(const StoryInfo& story);
    void getStoryInfoFail();

private:
    explicit BedtimeStorySetLayer(const StoryInfo& set);

    void countReply();

    std::size_t awaitedCount_ = 0;
};
