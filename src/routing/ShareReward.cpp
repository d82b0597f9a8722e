// Sharing to WeChat's moments earns coins: once a day, and three times in all.
#include "host/Host.h"
#include "model/Dates.h"
#include "model/Text.h"
#include "protocol/NetworkUtil.h"
#include "storage/Wallet.h"

namespace {

constexpr int kRewardedShares = 3;
constexpr int kRewardStars = 50;
constexpr int kRewardDiamonds = 5;

// The date is that of the last rewarded share, so a second share on the same day earns nothing.
// After three rewards the count is 3 and the first test fails.
bool isRewardDue() {
    return UserInfo::getSendNum() < kRewardedShares && UserInfo::getWXShareDate() != Global::getCurrentDate();
}

// A reward that can't be stored is not used up.
bool grantReward() {
    // The wallet goes first: when it refuses, count and date stay as they were, and another share
    // the same day can still earn the reward.
    if (!Wallet::apply({.stars = kRewardStars, .diamonds = kRewardDiamonds})) return false;
    UserInfo::setSendNum(UserInfo::getSendNum() + 1);
    UserInfo::setWXShareDate(Global::getCurrentDate());
    return true;
}

std::string rewardMessage() {
    return fmt::format("{}{}{}{}{}", Text::sharedRewardHead, kRewardStars, Text::sharedStarsTail, kRewardDiamonds,
                       Text::sharedDiamondsTail);
}

}  // namespace

void NetworkUtil::shareReward() {
    Host& host = Host::get();
    switch (UserInfo::getInstance()->shareScene) {
        case WxShareScene::Chat: return host.messageBox(Text::sharedStory, Text::sharedTitle);
        case WxShareScene::Moments:
            // The && runs grantReward only when a reward is due. Not due and not stored both end
            // in the plain message.
            return host.messageBox(isRewardDue() && grantReward() ? rewardMessage() : Text::sharedStory.str(),
                                   Text::sharedTitle);
        case WxShareScene::Favourites: return host.messageBox(Text::sharedToFavourites, Text::sharedTitle);
    }
}
