// A reader's gift of money to the author of a story: a whole number of yuan, paid through the channel dialog. Once
// paid, the story's reward totals rise on the server, the reward and the author's order are recorded, and the dialog
// thanks the reader and closes. A picture-story player beneath it stands still meanwhile.
#pragma once

#include "engine/nodes/Sprite.h"
#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/MyEditBox.h"
#include "ui/PanelLayer.h"

class RewardLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Reward;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static RewardLayer* create(const UserInfo::StoryInfo& story) { return new RewardLayer(story); }

    void rewardSuccess(PayType payType);

private:
    explicit RewardLayer(const UserInfo::StoryInfo& story);

    void onEnter() override;
    void onExit() override;

    void showAmount(const std::string& text);
    void rewardCallback();
    void showTipUpdate(float);

    UserInfo::StoryInfo story;
    Sprite* hintSprite = nullptr;
    Label* amountLabel = nullptr;
    MyEditBox* amountBox = nullptr;
    bool isPaid = false;
};

namespace Global {

// What a player's gift button does: tells a visitor or a user on the black list why not, or opens the dialog.
void openReward(const UserInfo::StoryInfo& story);

}  // namespace Global
