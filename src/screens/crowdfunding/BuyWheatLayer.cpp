#include "screens/crowdfunding/BuyWheatLayer.h"

#include "model/Dates.h"
#include "model/UserInfo.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShopTipLayer.h"

namespace {

constexpr Size kPanelSize{1400, 840};
constexpr Vec2 kPanelCenter{960, 500};
constexpr Vec2 kPanelOrigin{kPanelCenter.x - kPanelSize.width / 2, kPanelCenter.y - kPanelSize.height / 2};
constexpr float kPriceDrop = 190;

enum class Sheaves { One = 1, Big = 2, Three = 3 };

struct Pack {
    Sheaves sheaves;
    int wheat;
    int price;  // In yuan.
    Vec2 position;
};

constexpr Pack kPacks[] = {
    {Sheaves::One, 1, 1, {300, 620}},     {Sheaves::Big, 8, 8, {700, 620}},       {Sheaves::Three, 18, 18, {1100, 620}},
    {Sheaves::Three, 68, 68, {450, 260}}, {Sheaves::Three, 128, 128, {890, 260}},
};

constexpr TextStyle kWordStyle = TextStyle{46, {248, 219, 67}}.outlined({217, 116, 1}, 3);
constexpr TextStyle kCountStyle = TextStyle{46, {247, 218, 67}}.outlined({110, 62, 35}, 3);

}  // namespace

REGISTER_SCREEN(BuyWheatLayer, {.open = openLayer<BuyWheatLayer>, .reach = ScreenEntry::Reach::Nobody});

BuyWheatLayer::BuyWheatLayer() : PanelLayer(Backdrop::BlurredHubOrShade) {
    panel_->add(makeNineSlice("universalbg.png", kPanelSize), kPanelCenter);
    Node* ribbon = panel_->add(makeNineSlice("titlebox.png", {520, 120}),
                               kPanelOrigin + Vec2{kPanelSize.width / 2, kPanelSize.height - 14});
    ribbon->add(makeLabel(Text::wheat, kRibbonStyle.fit(400)), ribbon->getCenter() + Vec2{0, 10});
    for (const Pack& pack : kPacks)
        addBuyWheatNode(static_cast<int>(pack.sheaves), pack.wheat, pack.price, kPanelOrigin + pack.position);
    addCloseButton(panel_, {kPanelOrigin, kPanelSize}, [this] { close(); });
}

// The tile and the price below it both buy the pack. The panel keeps no note of which: the result names its wheat.
void BuyWheatLayer::addBuyWheatNode(int kind, int wheat, int price, Vec2 position) {
    Menu* menu = addMenuTo(panel_, 1);
    const auto buy = [price] { Global::payRMB(price * kFenPerYuan, PayKind::Wheat); };
    auto* tile = addButton(menu, "wheatpack.png", position, buy);
    const Vec2 middle = tile->getCenter();
    tile->add(makeLabel(Text::wheat, kWordStyle.fit(260)), {middle.x, 205});
    switch (static_cast<Sheaves>(kind)) {
        case Sheaves::One: tile->add(makeSprite("wheatsheaf.png"), {middle.x, 118}); break;
        case Sheaves::Big: tile->add(makeSprite("wheatbigsheaf.png"), {middle.x, 118}); break;
        case Sheaves::Three:
            tile->add(makeSprite("wheatsheaf.png"), {middle.x - 55, 110});
            tile->add(makeSprite("wheatsheaf.png"), {middle.x + 55, 110});
            tile->add(makeSprite("wheatsheaf.png"), {middle.x, 128});
            break;
    }
    tile->add(makeLabel(fmt::format("x{}", wheat), kCountStyle.fit(260)), {middle.x, 38});
    addButton(menu, MyButton::createWithBuy(price, "", false), position - Vec2{0, kPriceDrop}, buy);
}

void BuyWheatLayer::buyWheatSuccess(int wheat, int money, PayType payType) {
    const auto order = Wallet::newOrder({.count = wheat, .money = money, .type = OrderType::Wheat, .payType = payType});
    const bool isKept = Wallet::apply(
        {.wheat = wheat, .order = order, .orderSent = Wallet::OrderSent::BeforeUserRecord, .isPaid = true});
    if (!isKept) return Global::showInfo(Text::wheatNotKept);
    scheduleOnce(&BuyWheatLayer::showTipUpdate, Global::kThanksSeconds);
}

void BuyWheatLayer::showTipUpdate(float) {
    Global::showInfo(Text::purchaseDone);
}
