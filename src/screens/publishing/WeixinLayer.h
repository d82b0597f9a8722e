// Shares one of the user's published stories on WeChat: to a chat, to the moments or to the favourites.
#pragma once

#include <optional>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/StoryInfo.h"
#include "ui/MyButton.h"
#include "ui/PanelLayer.h"

class WeixinLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Weixin;
    static constexpr ZBand kZOrder = ZBand::Panel;

    // With a list to choose the story from.
    static WeixinLayer* create() { return new WeixinLayer(std::nullopt); }
    static WeixinLayer* create(const Record::StoryInfo& story) { return new WeixinLayer(story); }

private:
    explicit WeixinLayer(std::optional<Record::StoryInfo> story);

    void addStoryList();
    void addTargets(float middle);
    void showStory();
    void share(WxShareScene scene);

    std::optional<Record::StoryInfo> story_;
    Node* preview_ = nullptr;
    // Grey while there is no story to share.
    std::vector<MyButton*> targets_;
};
