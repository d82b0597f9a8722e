// The users who gave a story a gift: a row each with their head, name and the time of the gift.
#pragma once

#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ShowGetRewardLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ShowGetReward;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static ShowGetRewardLayer* create(const std::vector<UserInfo::RewardInfo>& rewards) {
        return new ShowGetRewardLayer(rewards);
    }

private:
    explicit ShowGetRewardLayer(const std::vector<UserInfo::RewardInfo>& rewards);

    void buildRow(Node* row, int index);

    std::vector<UserInfo::RewardInfo> rewards_;
    HeadCache heads_;
};
