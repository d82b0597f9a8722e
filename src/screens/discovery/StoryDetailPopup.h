// A story's detail panel on a card of its own, over a dimmed screen, with a button that closes it.
#pragma once

#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class Texture;

class StoryDetailPopup : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::StoryDetailPopup;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // showLayer(StoryDetailPopup::create(...))
    static StoryDetailPopup* create(const UserInfo::StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue,
                                    Texture* head) {
        return new StoryDetailPopup(story, catalogue, head);
    }

private:
    StoryDetailPopup(const UserInfo::StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue, Texture* head);
};
