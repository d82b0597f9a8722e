// The host's result does not say what was bought, so it goes to an open screen of the kind that `payRMB` was asked for.
// With no payment pending, it goes to the first open screen of the list.
#include "routing/Payments.h"

#include "screens/crowdfunding/BuyWheatLayer.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/shop/GiftLayer.h"
#include "screens/shop/RewardLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/teachers/InviteTeacherLayer.h"
#include "ui/Layers.h"
#include "ui/ShopTipLayer.h"
#include "ui/WaitLayer.h"

namespace {

struct Payment {
    int count;
    int money;
    PayType channel;
    std::optional<PayKind> pending;
};

struct Buyer {
    PayKind kind;
    // False when the screen is not open.
    bool (*deliver)(const Payment& payment);
};

template <class Screen, void (Screen::*method)(PayType)>
bool tell(const Payment& payment) {
    auto* screen = findLayer<Screen>();
    if (screen) (screen->*method)(payment.channel);
    return screen != nullptr;
}

// The shop knows what it asked for by its mode; a pending kind that the mode does not serve reaches nothing.
bool tellShop(const Payment& payment) {
    auto* shop = findLayer<ShopLayer>();
    if (!shop) return false;
    using Mode = ShopLayer::PayMode;
    const Mode mode = shop->getPayMode();
    const auto isFor = [&](PayKind kind) { return payment.pending.value_or(kind) == kind; };
    if (mode == Mode::Diamonds && isFor(PayKind::Diamonds))
        shop->buyDiamondSuccess(payment.count, payment.money, payment.channel);
    else if (mode == Mode::Prop && isFor(PayKind::PropOrVip))
        shop->buyPropSuccess(payment.channel);
    else if (mode == Mode::Vip && isFor(PayKind::PropOrVip))
        shop->buyVIPSuccess(payment.channel);
    else if (mode == Mode::Wheat && isFor(PayKind::Wheat))
        shop->buyWheatSuccess(payment.count, payment.money, payment.channel);
    return true;
}

// For a screen whose result carries what the host reports: the count bought and the money.
template <class Screen, void (Screen::*method)(int, int, PayType)>
bool tellAmount(const Payment& payment) {
    auto* screen = findLayer<Screen>();
    if (screen) (screen->*method)(payment.count, payment.money, payment.channel);
    return screen != nullptr;
}

bool tellStorySet(const Payment& payment) {
    auto* set = UserInfo::getInstance()->showStorySetLayer.get();
    if (set) set->buyStoryCollectSuccess(payment.channel);
    return set != nullptr;
}

// In the order in which an open screen is told, when no kind is pending.
const std::vector<Buyer> kBuyers{
    {PayKind::Wheat, tellAmount<BuyWheatLayer, &BuyWheatLayer::buyWheatSuccess>},
    {PayKind::Reward, tell<RewardLayer, &RewardLayer::rewardSuccess>},
    {PayKind::Crowdfunding, tell<CrowdfundingLayer, &CrowdfundingLayer::sureSupport>},
    {PayKind::GiftPack, tell<GiftLayer, &GiftLayer::paid>},
    {PayKind::Diamonds, tellShop},
    {PayKind::PropOrVip, tellShop},
    {PayKind::Wheat, tellShop},
    {PayKind::Teacher, tell<InviteTeacherLayer, &InviteTeacherLayer::payInviteSuccess>},
    {PayKind::Story, tell<PlayStory, &PlayStory::buyStorySuccess>},
    {PayKind::StorySet, tellStorySet},
    {PayKind::Book, tell<ChooseReadLayer, &ChooseReadLayer::buySuccess>},
    {PayKind::PictureBook, tell<ChooseBgLayer, &ChooseBgLayer::buySuccess>},
};

PayType closeChannelDialog() {
    auto* dialog = findLayer<ShopTipLayer>();
    if (!dialog) return PayType::Coins;
    dialog->removeFromParent();
    Global::removeWaitTip();
    return dialog->getChosenPayType();
}

}  // namespace

void Global::deliverPayment(int count, int money) {
    const auto pending = takePendingPayKind();
    const Payment payment{count, money, closeChannelDialog(), pending};
    for (const Buyer& buyer : kBuyers)
        if (buyer.kind == pending.value_or(buyer.kind) && buyer.deliver(payment)) return;
}
