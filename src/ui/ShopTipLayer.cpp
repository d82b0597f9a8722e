/*
 * Offers two payment channels in a dialog and passes the chosen one to the host with the amount
 * and the user's id. Global::payRMB notes what the payment is for before it opens the dialog, and
 * the note outlives the dialog until takePendingPayKind collects it. Closing the dialog drops the
 * note only while no channel has been tapped.
 */
#include "ui/ShopTipLayer.h"

#include "host/Host.h"
#include "model/Text.h"
#include "model/UserInfo.h"
#include "ui/Buttons.h"
#include "ui/Layers.h"
#include "ui/Parts.h"
#include "ui/ScreenRegistry.h"
#include "ui/TipLayer.h"
#include "ui/WaitLayer.h"

namespace {

constexpr TextStyle kTitleStyle{46, {177, 87, 0}};

// There is one note for all dialogs, so a later payRMB overwrites the kind of an earlier one.
std::optional<PayKind> pendingPayKind;

}  // namespace

REGISTER_SCREEN(ShopTipLayer, {.open = [] { Global::payRMB(kFenPerYuan, PayKind::Diamonds); }});

ShopTipLayer::ShopTipLayer(int fen, PayKind payKind) : PanelLayer(Backdrop::Shade), amountFen(fen), payKind(payKind) {
    skipEntrance();
    auto* bgSprite = panel_->add(makeSprite("weixinbg.png"), kWinCenter);
    const float middle = bgSprite->getWidth() / 2;
    bgSprite->add(makeLabel(Text::choosePayment, kTitleStyle), {middle, 350});

    Menu* menu = addMenuTo(bgSprite);
    addButton(menu, "weixin.png", {middle - 200, 170}, [this] { buyDiamondCallback(PayType::WeChat); });
    addButton(menu, "alipay.png", {middle + 200, 170}, [this] { buyDiamondCallback(PayType::Alipay); });
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { closeCallback(); });
}

void ShopTipLayer::onEnter() {
    PanelLayer::onEnter();
    if (auto* tip = findLayer<TipLayer>(); tip && tip->isVisible()) {
        tip->setVisible(false);
        // Only a tip that was visible is remembered, so onExit doesn't reveal one that was hidden
        // already.
        hiddenTip_ = tip;
    }
}

void ShopTipLayer::onExit() {
    if (Node* tip = hiddenTip_.get()) tip->setVisible(true);
    hiddenTip_ = nullptr;
    PanelLayer::onExit();
}

void ShopTipLayer::buyDiamondCallback(PayType channel) {
    Global::getWaitTip();
    // This must leave Coins, since closeCallback reads Coins as "the host was not asked" and would
    // forget the payment.
    chosenPayType = channel;
    const std::string& uid = UserInfo::getInstance()->uid;
    if (channel == PayType::WeChat)
        Host::get().wxPayFun(toInt(payKind), amountFen, uid);
    else
        Host::get().aliPayFun(toInt(payKind), amountFen, uid);
}

void ShopTipLayer::closeCallback() {
    // Once the host has been asked, its result may still come.
    if (chosenPayType == PayType::Coins) pendingPayKind.reset();
    close();
}

void Global::payRMB(int fen, PayKind payKind) {
    pendingPayKind = payKind;
    showLayer(ShopTipLayer::create(fen, payKind));
}

std::optional<PayKind> Global::takePendingPayKind() {
    // Reading also empties the note, so a second call for the same payment gets nullopt.
    return std::exchange(pendingPayKind, std::nullopt);
}
