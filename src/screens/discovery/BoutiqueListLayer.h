// The featured stories that find no room on the shelf, as a list with the detail of the chosen one.
#pragma once

#include "model/ScreenTag.h"
#include "screens/discovery/StoryListLayer.h"

class BoutiqueListLayer : public StoryListLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::BoutiqueList;
    static constexpr ZBand kZOrder = ZBand::Panel;

    static BoutiqueListLayer* create(const std::vector<StoryInfo>& stories) { return new BoutiqueListLayer(stories); }

private:
    explicit BoutiqueListLayer(const std::vector<StoryInfo>& stories);
};
