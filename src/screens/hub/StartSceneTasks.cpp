// What the hub does besides being looked at: it watches for mail, binds the user to WeChat and settles supports.
#include <algorithm>

#include "engine/audio/Audio.h"
#include "host/Host.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "protocol/NetworkUtil.h"
#include "screens/hub/Grants.h"
#include "screens/hub/StartScene.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"

namespace {

// How long limitWaitForWeixin leaves WeChat to answer before the binding counts as failed.
constexpr float kWeixinGraceSeconds = 2;

// Notices are shown at the login, and messages come as events.
bool isMail(PrizeType type) {
    return type != PrizeType::Notice && type != PrizeType::Update && type != PrizeType::SystemMessage &&
           type != PrizeType::StoryPublished;
}

bool isMail(FriendEventType type) {
    return type == FriendEventType::SystemMessage || type == FriendEventType::StoryPublished;
}

}  // namespace

// Both isRead checks look only at this copy, so mail opened since the last call still counts as
// unread until it is read again.
void StartScene::initPrizeList() {
    readPrizeList = MySqlite::user()->getAllReadPrizeInfo();
}

void StartScene::stopMailPoll() {
    unschedule(&StartScene::receivePrizeInfo);
}

// The list of read mail is refreshed first, so that the next poll does not blink for mail that was
// opened while polling was stopped.
void StartScene::restartMailPoll() {
    initPrizeList();
    schedule(&StartScene::receivePrizeInfo, kMailPollSeconds);
}

void StartScene::receivePrizeInfo(float) {
    NetworkUtil::getInstance()->activityInfo();
}

bool StartScene::isReadReward(int prizeId) const {
    return std::ranges::count(readPrizeList, prizeId, &UserInfo::PrizeInfo::id) > 0;
}

// The mailbox stores a read message as a prize that has the message's id for its end time.
bool StartScene::isReadPrivateMessage(const std::string& msgId) const {
    return std::ranges::count(readPrizeList, msgId, &UserInfo::PrizeInfo::endTime) > 0;
}

// First half of the check. The result waits in hasUnreadPrize while the friend events are fetched,
// and the notice itself changes only in getPrivateMessageSuccess, once both kinds of mail can be
// judged together.
void StartScene::getPrizeInfoSuccess(const std::vector<UserInfo::PrizeInfo>& prizes) {
    const std::string now = Global::getCompleteCurrentTime();
    hasUnreadPrize = std::ranges::any_of(prizes, [&](const UserInfo::PrizeInfo& prize) {
        return isMail(prize.type) && !Global::isEarlier(prize.endTime, now) && !isReadReward(prize.id);
    });
    NetworkUtil::getInstance()->getFriendEvent(UserInfo::getInstance()->uid);
}

void StartScene::getPrivateMessageSuccess(const std::vector<FriendEvent>& events) {
    const auto isUnread = [this](const FriendEvent& event) {
        return isMail(event.type) && !isReadPrivateMessage(event.msgId);
    };
    setNoticeBlink(hasUnreadPrize || std::ranges::any_of(events, isUnread));
}

void StartScene::setNoticeBlink(bool blink) {
    // An unchanged state ends here, so a poll every five seconds neither restarts the blinking nor
    // plays the sound again while the same mail lies unread.
    if (blink == std::exchange(isNoticeBlinking, blink)) return;
    noticeTip->stopAllActions();
    noticeTip->setVisible(blink);
    if (!blink) return;
    if (UserInfo::isPlayEffectMusic()) Audio::playEffect(AppConstants::kActivityEffect);
    noticeTip->runAction(Act::forever(Act::blink(1, 1)));
}

void StartScene::bindWXCallback() {
    UserInfo* user = UserInfo::getInstance();
    // The grace timer of an earlier binding is still running, and its end could undo a new
    // attempt.
    if (isScheduled(&StartScene::bindWeixinUpdate)) return Global::showInfo(Text::signInPending);
    if (user->loginKind == LoginKind::WeChat) return Global::showInfo(Text::alreadySignedIn);
    Global::getWaitTip();
    user->checkNetPurpose = LoginKind::WeChat;
    NetworkUtil::getInstance()->checkNet();
}

void StartScene::bindWeixin() {
    // loginKindBeforeBind both marks a binding under way and keeps the login kind to return to. A
    // second answer must not overwrite it with WeChat, or a failure could no longer restore the
    // old kind.
    if (loginKindBeforeBind) return;
    loginKindBeforeBind = std::exchange(UserInfo::getInstance()->loginKind, LoginKind::WeChat);
    // With a local WeChat record the uid is already known, so the user is fetched directly.
    // isBindingWeixin stays false on this path, and no grace timer starts for it.
    if (const auto database = MySqlite::user(); database->isWeixinRecordLocal())
        return NetworkUtil::getInstance()->getUserById(database->getUid(UserRowId::WeChat));
    isBindingWeixin = true;
    Host::get().wxLogin();
}

// Gives true at most once for each wxLogin. Taking the result also disarms a pending
// bindWeixinUpdate, which then finds the flag cleared.
bool StartScene::takeWeixinResult() {
    return std::exchange(isBindingWeixin, false);
}

void StartScene::bindWeixinFail() {
    // Without a binding to undo, a late or repeated failure leaves the login kind alone.
    if (!loginKindBeforeBind) return;
    UserInfo::getInstance()->loginKind = *std::exchange(loginKindBeforeBind, std::nullopt);
    isBindingWeixin = false;
    Global::removeWaitTip();
}

void StartScene::limitWaitForWeixin() {
    if (isBindingWeixin) scheduleOnce(&StartScene::bindWeixinUpdate, kWeixinGraceSeconds);
}

void StartScene::bindWeixinUpdate(float) {
    if (isBindingWeixin) bindWeixinFail();
}

void StartScene::receiveSupportCrowdfundingInfo(const UserInfo::CrowdfundingStrInfo& project) {
    Grants::settleSupport(project);
}
