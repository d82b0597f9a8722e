// What the confirm dialog's buttons do. A kind without a row only closes; whether the dialog stays after a confirm is
// part of its form, in ui/TipForm.cpp.
#include <fmt/format.h>

#include "host/Host.h"
#include "model/Text.h"
#include "model/UserInfo.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/StoryNameDialog.h"
#include "screens/editor/UiLayer.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/playback/PlayStoryLayer.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/publishing/MaxUploadStoryNumLayer.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/reading/ReadLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/social/FriendLayer.h"
#include "screens/startup/LoginScene.h"
#include "screens/teachers/ExpertTalkLayer.h"
#include "screens/teachers/InviteTeacherLayer.h"
#include "screens/teachers/ParentTalkLayer.h"
#include "ui/Layers.h"
#include "ui/ShopTipLayer.h"
#include "ui/TipLayer.h"
#include "ui/Toast.h"
#include "ui/WaitLayer.h"

namespace {

struct Answer {
    TipKind kind;
    void (*deliver)(TipLayer& tip);
};

// The answer that calls one method of the screen under `tag`, when that is open.
template <class Screen, auto method>
void tell(TipLayer&) {
    if (auto* screen = findLayer<Screen>()) (screen->*method)();
}

void deleteFriend(TipLayer& tip) {
    if (auto* friends = findLayer<FriendLayer>()) friends->deleteFriend(friends->getDeleteUid(), tip.isTicked());
}

void backToLogin(TipLayer& tip) {
    auto* login = findScene<LoginScene>();
    if (!login) return Director::getInstance()->replaceScene(LoginScene::create());
    login->enableMenu();
    tip.moveOut();
}

void buyEditorBook(TipLayer& tip) {
    auto* chooser = findLayer<ChooseBgLayer>();
    if (chooser && tip.canPayAtOnce(PayKind::PictureBook)) chooser->buySuccess(PayType::Coins);
}

void buyShelfBook(TipLayer& tip) {
    auto* shelf = findLayer<ChooseReadLayer>();
    if (shelf && tip.canPayAtOnce(PayKind::Book)) shelf->buySuccess(PayType::Coins);
}

// The reader asks alone; otherwise any of the others that are open may have asked.
void downloadAnyway(TipLayer&) {
    if (auto* reader = findLayer<ReadLayer>()) return reader->sureDownloadImageBook();
    if (auto* shelf = findLayer<ChooseReadLayer>()) shelf->sureDownloadImageBook();
    if (auto* chooser = findLayer<ChooseBgLayer>()) chooser->sureDownloadImageBook();
    if (auto* player = findLayer<PlayStoryLayer>()) player->sureDownloadImageBook();
    if (auto* book = findLayer<ReplayLayer>()) book->sureDownloadImageBook();
}

void buyDiamonds(TipLayer& tip) {
    tip.addChild(WaitLayer::create(), ZBand::Busy, ChildTag::TipWait);
    Host::get().wxPayFun();
}

// The dialogs that lead to the shop carry the prop to show: its kind in `option`, its id in `targetId`.
void openShopAtOffer(TipLayer& tip) {
    auto* shop = ShopLayer::create(ShopTab::Props, true);
    showLayer(shop);
    shop->setJumpPropInfo(fmt::format("{},{}", tip.getOption(), tip.getTargetId()));
}

void buyProp(TipLayer& tip) {
    auto* shop = findLayer<ShopLayer>();
    if (shop && tip.canPayAtOnce(PayKind::PropOrVip)) shop->buyPropSuccess(PayType::Coins);
}

void buyVip(TipLayer& tip) {
    auto* shop = findLayer<ShopLayer>();
    if (shop && tip.canPayAtOnce(PayKind::PropOrVip)) shop->buyVIPSuccess(PayType::Coins);
}

// The wheat card, which the shop does not show, asks these for its goods; the purchase goes on as one in coins.
void buyPropWithWheat(TipLayer&) {
    if (auto* shop = findLayer<ShopLayer>()) shop->buyPropSuccess(PayType::Coins);
}

void buyVipWithWheat(TipLayer&) {
    if (auto* shop = findLayer<ShopLayer>()) shop->buyVIPSuccess(PayType::Coins);
}

void buyStars(TipLayer& tip) {
    if (auto* shop = findLayer<ShopLayer>()) shop->buyStarSuccess(tip.getAmount(), tip.getTargetId());
}

void buyStorySet(TipLayer&) {
    if (auto* set = UserInfo::getInstance()->showStorySetLayer.get()) set->agreeBuyCollectStory();
}

void uploadAnyway(TipLayer&) {
    if (auto* form = UserInfo::getInstance()->uploadStoryAddLayer.get()) form->uploadSure();
}

void payTeacher(TipLayer& tip) {
    if (auto* invitation = findLayer<InviteTeacherLayer>()) invitation->agreePayInvite(tip.getAmount());
}

void joinTalk(TipLayer& tip) {
    const TipLayer::Invitation& invitation = tip.invitation;
    showLayer(ExpertTalkLayer::create(invitation.expertUid, invitation.storyId, invitation.inviteId));
}

// Whichever side of the talk is open.
void endTalk(TipLayer&) {
    if (auto* talk = findLayer<ExpertTalkLayer>()) talk->sureFinishTalk();
    if (auto* desk = findLayer<ParentTalkLayer>()) desk->sureFinishCurrentTalk();
}

void declineTalk(TipLayer& tip) {
    tip.refuseComment();
    Global::showInfo(Text::talkDeclined);
}

// The name that was being asked for goes too: the recorders lie over the hub, which would keep the dialog.
void leaveEditor(TipLayer& tip) {
    const auto leave = [&tip](auto* screen) {
        tip.removeFromParent();
        removeLayer<StoryNameDialog>();
        screen->sureExit();
    };
    if (auto* overlay = findUiLayer())
        leave(overlay);
    else if (auto* recorder = findLayer<AbsoluteMusicLayer>())
        leave(recorder);
    else if (auto* reader = findLayer<ReadLayer>())
        leave(reader);
}

void abandonDownload(TipLayer&) {
    if (auto* shelf = findLayer<ChooseReadLayer>()) shelf->downloadImageBookResult(false);
    if (auto* book = findLayer<ReplayLayer>()) book->downloadImageBookResult(false);
    if (auto* chooser = findLayer<ChooseBgLayer>()) chooser->downloadImageBookResult(false);
    removeLayer<PlayStory>();
    removeLayer<ReadLayer>();
    removeLayer<PlayStoryLayer>();
}

constexpr Answer kConfirms[] = {
    // Start-up and the hub.
    {TipKind::ConnectionFailed, backToLogin},
    {TipKind::Quit, [](TipLayer&) { Director::getInstance()->end(); }},

    // The editor.
    {TipKind::LeaveUnsaved, leaveEditor},
    {TipKind::BuyPictureBook, buyEditorBook},
    {TipKind::BuyTextBook, buyEditorBook},
    {TipKind::DownloadWithoutWifi, downloadAnyway},

    // The bookshelf.
    {TipKind::BuyPictureBook, buyShelfBook},
    {TipKind::BuyTextBook, buyShelfBook},

    // Playback and the book of stories.
    {TipKind::BuyStory, tell<PlayStory, &PlayStory::agreeBuyStory>},
    {TipKind::BuyStorySet, buyStorySet},
    {TipKind::PlayWithoutWifi, tell<PlayStory, &PlayStory::startPlayStory>},
    {TipKind::DeleteStory, tell<ReplayLayer, &ReplayLayer::sureDeleteStory>},
    {TipKind::RecommendStory, tell<ReplayLayer, &ReplayLayer::sureRecommend>},

    // Friends and teachers.
    {TipKind::DeleteFriend, deleteFriend},
    {TipKind::PayTeacher, payTeacher},
    {TipKind::JoinTalk, joinTalk},
    {TipKind::EndTalk, endTalk},

    // Publishing.
    {TipKind::UploadWithoutWifi, uploadAnyway},
    {TipKind::DeleteChosenStories, tell<MaxUploadStoryNumLayer, &MaxUploadStoryNumLayer::sureDeleteStory>},

    // The shop and crowdfunding.
    {TipKind::BuyStars, buyStars},
    {TipKind::BuyProp, buyProp},
    {TipKind::BuyVip, buyVip},
    {TipKind::BuyPropWithWheat, buyPropWithWheat},
    {TipKind::BuyVipWithWheat, buyVipWithWheat},
    {TipKind::LockedItem, openShopAtOffer},
    {TipKind::LockedBackground, openShopAtOffer},
    {TipKind::VisitShop, openShopAtOffer},
    {TipKind::MorePages, openShopAtOffer},
    {TipKind::UploadLimit, openShopAtOffer},
    {TipKind::SupportProject, [](TipLayer&) { Global::payRMB(kFenPerYuan, PayKind::Crowdfunding); }},
    {TipKind::BuyDiamonds, buyDiamonds},
};

constexpr Answer kCancels[] = {
    {TipKind::BuyStory, tell<PlayStory, &PlayStory::refuseBuyStory>},
    {TipKind::JoinTalk, declineTalk},
    {TipKind::PlayWithoutWifi, [](TipLayer&) { removeLayer<PlayStory>(); }},
    {TipKind::DownloadWithoutWifi, abandonDownload},
};

// A kind can have several rows, one for each screen that may have asked.
void deliver(std::span<const Answer> answers, TipLayer& tip) {
    for (const Answer& answer : answers)
        if (answer.kind == tip.getKind()) answer.deliver(tip);
}

}  // namespace

void TipLayer::deliverConfirm() {
    deliver(kConfirms, *this);
}

void TipLayer::deliverCancel() {
    deliver(kCancels, *this);
}
