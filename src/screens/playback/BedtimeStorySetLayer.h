// The episodes of a story set, which it fetches one by one.
#pragma once

#include "screens/playback/NightList.h"

class BedtimeStorySetLayer : public NightList {
public:
    static BedtimeStorySetLayer* create(const StoryInfo& set) { return new BedtimeStorySetLayer(set); }

    void getStoryInfoSuccess(const StoryInfo& story);
    void getStoryInfoFail();

private:
    explicit BedtimeStorySetLayer(const StoryInfo& set);

    void countReply();

    std::size_t awaitedCount_ = 0;
};
