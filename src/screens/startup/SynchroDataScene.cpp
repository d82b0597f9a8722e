/*
 * Runs two things side by side: a bar that fills in a fixed time and then opens the hub, and a
 * chain of requests to the server. The friend list is asked for first; its answer, good or bad,
 * sends the other requests through checkDataFromServer(). Two counters follow those requests and
 * the downloads they lead to, but they only decide when a line is logged and never hold up the
 * hub.
 */
#include "screens/startup/SynchroDataScene.h"

#include "engine/base/Log.h"
#include "engine/nodes/ProgressBar.h"
#include "model/Dates.h"
#include "model/Random.h"
#include "protocol/NetworkUtil.h"
#include "screens/hub/StartScene.h"
#include "screens/startup/CloudCover.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/DownloadLayer.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

// Shared by the clouds, the fading cover and the bar, so that they finish together.
constexpr float kSceneSeconds = 8;
constexpr int kFrontZOrder = kCloudZOrder + 1;
constexpr TextStyle kTipStyle = TextStyle{46, {0, 71, 128}}.outlined(kWhite, 3).wrap(1500);

// Requests that take nothing but the uid. An entry added here is sent and expected without further
// change, but its reply has to reach countReply() on success and on failure.
constexpr void (NetworkUtil::*kListRequests[])(const std::string& uid) = {
    &NetworkUtil::getMyStoryList,
    &NetworkUtil::getShopPropListByUid,
    &NetworkUtil::getUpListByUpUid,
    &NetworkUtil::getBuyStoryList,
    &NetworkUtil::getBrowseStoryList,
    &NetworkUtil::getCrowdListByUid,
    &NetworkUtil::getCrowdSupportListBySupportUid,
    &NetworkUtil::getSignInListByUid,
};

// A membership lasts to the end of its last day.
void checkIsVIPExpire() {
    const UserInfo* user = UserInfo::getInstance();
    if (user->isVIP != 1) return;
    if (Global::compareDate(user->VIPexpireTime + " 00:00:00", Global::getCurrentTimeHorizontal() + " 00:00:00") >= 0)
        return;
    // One that can't be stored is ended at the next start.
    (void)Wallet::apply({.isVIP = 0});
}

void start() {
    UserInfo::getInstance()->checkIsInvite();
    Director::getInstance()->replaceScene(StartScene::create());
}

}  // namespace

REGISTER_SCREEN(SynchroDataScene, {.open = [] { Director::getInstance()->replaceScene(SynchroDataScene::create()); },
                                   .kind = ScreenEntry::Kind::Scene});

SynchroDataScene::SynchroDataScene() {
    UserInfo::getInstance()->isFirstLogin = false;
    addBackGround();
    addCloudCover(this, kSceneSeconds);
    addAnimation();
    // In the scene's first step, because a reply finds only the scene that is running.
    runAction(Act::call([] {
        NetworkUtil::getInstance()->getDailyTipList();
        // The friends come before the stories because receiveStoryInfo() passes friends_ to each
        // merge.
        NetworkUtil::getInstance()->friendList(UserInfo::getInstance()->uid);
        checkIsVIPExpire();
    }));
}

void SynchroDataScene::addBackGround() {
    Global::setHeadScale(add(makeSprite("icebg.png"), kWinCenter), kWinSize);
    auto* land = makeSprite("storybg/startbg.png");
    add(land, {kWinCenter.x, land->getHeight() / 2});
    add(makeNineSlice("s0004.png", kWinSize), kWinCenter)->runAction(Act::fadeOut(kSceneSeconds));
}

void SynchroDataScene::addAnimation() {
    auto* bar = addDownloadProgress(this, kFrontZOrder);
    // The hub is opened by this sequence alone, so it comes after 8 seconds even if no reply
    // arrives.
    bar->runAction(Act::sequence(Act::progressTo(kSceneSeconds, 100), Act::call(start)));
}

void SynchroDataScene::addDailyTip(const std::vector<std::string>& tips) {
    // Leaves before a tip is drawn, as an empty list has no element to pick.
    if (tips.empty()) return;
    Global::setSrand();
    const std::string& tip = tips[Global::randInt(0, static_cast<int>(tips.size()))];
    add(makeLabel(tip, kTipStyle), {kWinCenter.x, 250}, kFrontZOrder);
}

// Keeps a copy, which has to last until the stories arrive. After a failure friends_ stays empty,
// and the stories are merged without it.
void SynchroDataScene::receiveFriendListSuccess(const std::vector<UserInfo::UserData>& friends) {
    friends_ = friends;
    checkDataFromServer();
}

// Each request is added to the total before it is sent, so its reply cannot be counted ahead of
// it. With 2 friend requests stored on the device the total is 8 + 1 + 2 = 11, before any
// downloads.
void SynchroDataScene::checkDataFromServer() {
    NetworkUtil* network = NetworkUtil::getInstance();
    const std::string& uid = UserInfo::getInstance()->uid;
    for (const auto request : kListRequests) {
        ++expectedReplies_;
        (network->*request)(uid);
    }
    ++expectedReplies_;
    network->activityInfo();
    for (const auto& request : MySqlite::user()->getFriendReceiveInfoByUid(uid)) {
        ++expectedReplies_;
        network->getFriendInfoById(request.sendUid);
    }
}

// The total can still grow while replies come in, because receiveStoryInfo() adds the downloads
// that it starts.
void SynchroDataScene::countReply() {
    if (++arrivedReplies_ == expectedReplies_) Log::info("...synchroData finish...");
}
