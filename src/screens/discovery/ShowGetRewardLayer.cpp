/*
 * Builds a framed panel with a scrolling list that has a row for each gift, in the order of the
 * vector handed in. The constructor keeps its own copy of the gifts, asks for the heads and then
 * gives the list a row builder that reads from that copy.
 */
#include "screens/discovery/ShowGetRewardLayer.h"

#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

constexpr Size kFrameSize{790, 700};
constexpr Size kRowSize{700, 200};
// Three whole rows under the frame's top, and the arrow below them when more follow.
constexpr Size kListSize{700, 3 * kRowSize.height};
// The foot is worked out from the top: 660 - 600 = 60, so a change of the list's height leaves its
// top at 660.
constexpr Vec2 kListPosition{45, 660 - kListSize.height};
constexpr float kRowMargin = 10;
constexpr Size kHeadSize{130, 130};
constexpr TextStyle kRowStyle = TextStyle{46, {117, 93, 86}}.left().fit(480);

}  // namespace

ShowGetRewardLayer::ShowGetRewardLayer(const std::vector<UserInfo::RewardInfo>& rewards)
    : PanelLayer(Backdrop::Shade), rewards_(rewards) {
    for (const auto& reward : rewards_) heads_.get(reward.rewardUid);
    auto* frame = panel_->add(makeNineSlice("setstorybg.png", kFrameSize), kWinCenter);
    addCloseButton(frame, [this] { close(); });
    // The list gets the address of the member, not of the parameter, because it counts rows after
    // the constructor has returned.
    auto* list = frame->add(
        ListView::create(kListSize, kRowSize.height, &rewards_, std::bind_front(&ShowGetRewardLayer::buildRow, this)),
        kListPosition);
    addScrollHint(list);
}

void ShowGetRewardLayer::buildRow(Node* row, int index) {
    const auto& reward = rewards_[index];
    // The margin lies at the row's foot: a ground 190 high centred at 105 covers 10 to 200.
    const float middle = (kRowSize.height + kRowMargin) / 2;
    row->add(makeNineSlice("setcellbg.png", {kRowSize.width, kRowSize.height - kRowMargin}),
             {kRowSize.width / 2, middle});
    row->add(makeHeadPicture(heads_.get(reward.rewardUid), kHeadSize), {100, middle});
    row->add(makeLabel(reward.rewardName, kRowStyle), {200, middle + 40});
    row->add(makeLabel(reward.time, kRowStyle), {200, middle - 40});
}

REGISTER_SCREEN(
    ShowGetRewardLayer, {.open = [] {
        showLayer(ShowGetRewardLayer::create(
            {{.storyId = "picnic", .rewardUid = "olive", .rewardName = "Olive Owl", .time = "2024-05-05 10:00:00"}}));
    }});
