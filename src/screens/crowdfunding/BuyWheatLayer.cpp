/*
 * Sells packs of wheat on a panel and credits the wheat once the payment has gone through.
 * Building the panel turns each entry of a fixed table into a tile that starts a payment. The
 * layer then waits until buyWheatSuccess is called with the wheat and the money, passes the order
 * and the wheat to the wallet together, and thanks the buyer after a short delay.
 */
#include "screens/crowdfunding/BuyWheatLayer.h"

#include "model/Dates.h"
#include "model/UserInfo.h"
#include "screens/shop/PackOffer.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShopTipLayer.h"

namespace {

constexpr Size kPanelSize{1400, 840};
constexpr Vec2 kPanelCenter{960, 500};
// The lower left corner, from which the packs are placed: 960 - 700 = 260 and 500 - 420 = 80. A
// pack at {300, 620} thus lands at {560, 700}.
constexpr Vec2 kPanelOrigin{kPanelCenter.x - kPanelSize.width / 2, kPanelCenter.y - kPanelSize.height / 2};

struct Pack {
    // How many pictures of wheat its plate shows.
    int sheaves;
    int wheat;
    int price;  // In yuan.
    Vec2 position;
};

// Wheat and price are equal in each row, one yuan apiece, while the picture stops at three
// sheaves.
constexpr Pack kPacks[] = {
    {1, 1, 1, {300, 620}},   {2, 8, 8, {700, 620}},     {3, 18, 18, {1100, 620}},
    {3, 68, 68, {450, 260}}, {3, 128, 128, {890, 260}},
};

constexpr float kNameY = 180;

}  // namespace

REGISTER_SCREEN(BuyWheatLayer, {.open = openLayer<BuyWheatLayer>, .reach = ScreenEntry::Reach::Nobody});

BuyWheatLayer::BuyWheatLayer() : PanelLayer(Backdrop::BlurredHubOrShade) {
    panel_->add(makeNineSlice("universalbg.png", kPanelSize), kPanelCenter);
    Node* ribbon = panel_->add(makeNineSlice("titlebox.png", {520, 120}),
                               kPanelOrigin + Vec2{kPanelSize.width / 2, kPanelSize.height - 14});
    ribbon->add(makeLabel(Text::wheat, kRibbonStyle.fit(400)), ribbon->getCenter() + Vec2{0, 10});
    for (const Pack& pack : kPacks) addBuyWheatNode(pack.sheaves, pack.wheat, pack.price, kPanelOrigin + pack.position);
    addCloseButton(panel_, {kPanelOrigin, kPanelSize}, [this] { close(); });
}

// The shop's own tile for a pack: the tile and the price below it both buy it. The panel keeps no note of which: the
// result names its wheat.
void BuyWheatLayer::addBuyWheatNode(int kind, int wheat, int price, Vec2 position) {
    // The price is captured by value because the tap comes after this call has ended. It is
    // converted to fen here: 8 yuan goes out as 800.
    const auto buy = [price] { Global::payRMB(price * kFenPerYuan, PayKind::Wheat); };
    addPackOffer(panel_, position, {Text::wheat, kNameY, PackPicture::Wheat, kind, wheat},
                 MyButton::createWithBuy(price, "", false), buy);
}

void BuyWheatLayer::buyWheatSuccess(int wheat, int money, PayType payType) {
    const auto order = Wallet::newOrder({.count = wheat, .money = money, .type = OrderType::Wheat, .payType = payType});
    const bool isKept = Wallet::apply(
        {.wheat = wheat, .order = order, .orderSent = Wallet::OrderSent::BeforeUserRecord, .isPaid = true});
    // The thanks are scheduled only for wheat that was kept; otherwise this message is the last
    // step.
    if (!isKept) return Global::showInfo(Text::wheatNotKept);
    scheduleOnce(&BuyWheatLayer::showTipUpdate, Global::kThanksSeconds);
}

void BuyWheatLayer::showTipUpdate(float) {
    Global::showInfo(Text::purchaseDone);
}
