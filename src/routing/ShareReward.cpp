// Sharing to WeChat's moments earns coins: once a day, and three times in all.
#include "host/Host.h"
#include "model/Dates.h"
#include "protocol/NetworkUtil.h"
#include "storage/Wallet.h"

namespace {

constexpr int kRewardedShares = 3;
constexpr int kRewardStars = 50;
constexpr int kRewardDiamonds = 5;

constexpr char kTitle[] = "友情提示";
constexpr char kShared[] = "恭喜，分享成功！";
constexpr char kSharedAndRewarded[] = "恭喜，分享成功，已经获取50星光币和5钻石的奖励！";
constexpr char kAddedToFavourites[] = "恭喜，收藏成功！";

bool isRewardDue() {
    return UserInfo::getSendNum() < kRewardedShares && UserInfo::getWXShareDate() != Global::getCurrentDate();
}

// A reward that can't be stored is not used up.
bool grantReward() {
    if (!Wallet::apply({.stars = kRewardStars, .diamonds = kRewardDiamonds})) return false;
    UserInfo::setSendNum(UserInfo::getSendNum() + 1);
    UserInfo::setWXShareDate(Global::getCurrentDate());
    return true;
}

}  // namespace

void NetworkUtil::shareReward() {
    Host& host = Host::get();
    switch (UserInfo::getInstance()->shareScene) {
        case WxShareScene::Chat: return host.messageBox(kShared, kTitle);
        case WxShareScene::Moments:
            return host.messageBox(isRewardDue() && grantReward() ? kSharedAndRewarded : kShared, kTitle);
        case WxShareScene::Favourites: return host.messageBox(kAddedToFavourites, kTitle);
    }
}
