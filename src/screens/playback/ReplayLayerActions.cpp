// Playing, uploading, recommending, sharing and deleting the chosen story.
#include "model/Dates.h"
#include "protocol/NetworkUtil.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/playback/StoryOpening.h"
#include "screens/publishing/MaxUploadStoryNumLayer.h"
#include "screens/publishing/WeixinLayer.h"
#include "storage/MySqlite.h"
#include "storage/OwnStories.h"
#include "storage/StoryUploading.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ShopTipLayer.h"

namespace {

constexpr int kRecommendDiamonds = 5;
constexpr int kHidden = 0;

// Five diamonds are booked as five yuan, so the order carries 5 * 100 = 500 fen, while the wallet
// itself loses 5 diamonds.
Record::OrderInfo recommendationOrder(const Record::StoryInfo& story) {
    return Wallet::newOrder({.title = story.storyName,
                             .detail = story.storyId,
                             .count = 1,
                             .money = kRecommendDiamonds * kFenPerYuan,
                             .type = OrderType::Recommendation,
                             .payType = PayType::Coins});
}

}  // namespace

// Copies the chosen story, so that the answer is applied to the story it was asked for even if the
// choice changes meanwhile. A later request replaces an earlier one, whose answer then no longer
// matches in finish().
void ReplayLayer::begin(PendingAction action) {
    pendingAction_ = action;
    pendingStory_ = chosen_;
}

// Claims an answer for the action under way. True comes once per begin(): a repeated answer, or
// one to a replaced action, gets false and leaves the wait tip alone.
bool ReplayLayer::finish(PendingAction action) {
    if (pendingAction_ != action) return false;
    pendingAction_ = PendingAction::None;
    Global::removeWaitTip();
    return true;
}

// Only the history shelf has to fetch the story first; the other shelves open the entry they hold.
// The fetched story, not the chosen entry, is what getHistoryInfoSuccess() opens.
void ReplayLayer::playCallback() {
    if (shelf_ != Shelf::History) return openStory(chosen_);
    begin(PendingAction::Play);
    Global::getWaitTip();
    NetworkUtil::getInstance()->getStoryInfoById(chosen_.storyId);
}

void ReplayLayer::getHistoryInfoSuccess(const StoryInfo& story) {
    if (finish(PendingAction::Play)) openStory(story);
}

void ReplayLayer::getHistoryInfoFail() {
    if (finish(PendingAction::Play)) Global::showInfo(Text::storyLoadFailed);
}

// Uploading and recommending send the same request, so only the pending action tells whose answer
// this is. False means that neither was waiting for it.
bool ReplayLayer::saveStoryResult(bool ok) {
    if (finish(PendingAction::Upload))
        uploadStoryResult(ok);
    else if (finish(PendingAction::Recommend))
        recommendStoryResult(ok);
    else
        return false;
    return true;
}

void ReplayLayer::uploadCallback() {
    if (UserInfo::getInstance()->isVisitor()) return Global::showInfo(Text::signInToUpload);
    if (!hasUploadPlace()) {
        showLayer(MaxUploadStoryNumLayer::create([this] { initStoryList(); }));
        return;
    }
    begin(PendingAction::Upload);
    // Has to follow begin(), which overwrites the pending story with the chosen one.
    pendingStory_ = asUploaded(pendingStory_);
    Global::getWaitTip();
    MySqlite::sendStoryInfoToServer(pendingStory_);
}

void ReplayLayer::uploadStoryResult(bool ok) {
    // The device's copy changes only once the server has accepted the story. If either step fails
    // the user hears of a failure, and the list is rebuilt in both cases.
    const bool isUploaded = ok && storeUploaded(pendingStory_);
    Global::showInfo(isUploaded ? Text::storyUploaded : Text::storyUploadFailed);
    initStoryList();
}

void ReplayLayer::recommendCallback() {
    Global::getTip(TipKind::RecommendStory);
}

void ReplayLayer::sureRecommend() {
    const UserInfo* user = UserInfo::getInstance();
    // This only checks the balance. The diamonds are taken in recommendStoryResult(), after the
    // server has accepted the story.
    if (user->diamondNum < kRecommendDiamonds) return Global::showInfo(Text::notEnoughDiamonds);
    begin(PendingAction::Recommend);
    // The status travels in the pending copy: it is sent now and written to the device only when
    // the answer is good.
    pendingStory_.recommendStatus = user->defRecommend == 1 ? RecommendStatus::Granted : RecommendStatus::Requested;
    Global::getWaitTip();
    MySqlite::sendStoryInfoToServer(pendingStory_);
}

void ReplayLayer::recommendStoryResult(bool ok) {
    const auto store = [this] {
        return MySqlite::user()->setStoryRecommendStatus(pendingStory_.storyId, pendingStory_.recommendStatus);
    };
    // The order of the tests matters: when the server refuses, Wallet::apply() is not reached and
    // nothing is charged. The new status goes along as alsoStore, and a false result from apply()
    // counts as a failed recommendation.
    if (!ok ||
        !Wallet::apply(
            {.diamonds = -kRecommendDiamonds, .alsoStore = store, .order = recommendationOrder(pendingStory_)})) {
        return Global::showInfo(Text::recommendFailed);
    }
    initStoryList();
    Global::showInfo(Text::storyRecommended);
}

// What is shared is a link to the server's copy, which others can open once it has passed.
void ReplayLayer::shareCallback() {
    if (chosen_.status == StoryStatus::Waiting || chosen_.status == StoryStatus::InReview)
        return Global::showInfo(Text::shareAfterReview);
    if (chosen_.status != StoryStatus::Passed) return Global::showInfo(Text::shareAfterUpload);
    showLayer(WeixinLayer::create(chosen_));
}

void ReplayLayer::deleteStoryCallback() {
    Global::getTip(TipKind::DeleteStory);
}

void ReplayLayer::sureDeleteStory() {
    begin(PendingAction::Delete);
    Global::getWaitTip();
    // Deleting begins with hiding the story on the server; the device's copy goes in
    // deleteStoryResult(), and stays if the server refuses.
    NetworkUtil::getInstance()->setStoryShow(pendingStory_.storyId, kHidden);
}

void ReplayLayer::deleteStoryResult(bool ok) {
    if (!finish(PendingAction::Delete)) return;
    if (!ok || !deleteWithdrawnStories({pendingStory_})) return Global::showInfo(Text::deleteFailed);
    initStoryList();
    Global::showInfo(Text::storyDeleted);
}

void ReplayLayer::deleteHistoryStoryCallback() {
    const std::string& uid = UserInfo::getInstance()->uid;
    // The device's entry goes first, and if that fails the server is not told. The list is then
    // read again before the page is redrawn, without waiting for the server.
    if (!MySqlite::user()->deleteBrowseStory(chosen_.storyId, uid)) return Global::showInfo(Text::deleteFailed);
    NetworkUtil::getInstance()->deleteBrowseStory(chosen_.storyId, uid);
    readHistory();
    refresh();
}
