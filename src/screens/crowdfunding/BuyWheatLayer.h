// Five packs of wheat for money, on a panel of their own. No screen opens it yet; a payment finds it under its tag
// before any other buyer.
#pragma once

#include "model/Enums.h"
#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class BuyWheatLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::BuyWheat;
    static constexpr ZBand kZOrder = ZBand::Purchase;

    static BuyWheatLayer* create() { return new BuyWheatLayer; }

    // The payment went through: the wheat that it brings and the money, in fen, as the host reports them.
    void buyWheatSuccess(int wheat, int money, PayType payType);

private:
    BuyWheatLayer();

    void addBuyWheatNode(int kind, int wheat, int price, Vec2 position);
    void showTipUpdate(float);
};
