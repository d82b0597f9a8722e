// The stories that wait for a reviewer's verdict, listed as any other stories.
#pragma once

#include "model/ScreenTag.h"
#include "screens/discovery/StoryListLayer.h"

class CheckStoryLayer : public StoryListLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::CheckStory;
    static constexpr ZBand kZOrder = ZBand::Panel;

    static CheckStoryLayer* create() { return new CheckStoryLayer; }

    void getCheckStoryListSuccess(const std::vector<StoryInfo>& stories);
    void getCheckStoryListFail();

private:
    CheckStoryLayer();
};
