// Asks how to pay real money, and hands the payment to the host. The result's routing takes the dialog away.
#pragma once

#include <optional>

#include "model/Enums.h"
#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class ShopTipLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ShopTip;
    static constexpr ZBand kZOrder = ZBand::Purchase;

    static ShopTipLayer* create(int fen, PayKind payKind) { return new ShopTipLayer(fen, payKind); }

    // The channel that was tapped last; Coins before any.
    PayType getChosenPayType() const { return chosenPayType; }

private:
    ShopTipLayer(int fen, PayKind payKind);

    void buyDiamondCallback(PayType channel);
    void closeCallback();
    // A confirm dialog that stays while its price is paid is hidden beneath, since its buttons would show around this
    // smaller one; it shows again when this one goes.
    void onEnter() override;
    void onExit() override;

    int amountFen;
    PayKind payKind;
    PayType chosenPayType = PayType::Coins;
    Weak<Node> hiddenTip_;
};

inline constexpr int kFenPerYuan = 100;

namespace Global {

// Opens the dialog, and remembers what the payment is for.
void payRMB(int fen, PayKind payKind);
// What the payment under way is for, if there is one. It is then forgotten.
std::optional<PayKind> takePendingPayKind();

}  // namespace Global
