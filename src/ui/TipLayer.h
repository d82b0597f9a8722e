// The one confirm dialog. While it is shown, the screens behind it stand still. What each kind says is in TipForm.cpp,
// and what its answers do is in routing/TipAnswers.cpp.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "model/Enums.h"
#include "model/ScreenTag.h"
#include "ui/TipForm.h"

class TipLayer : public Layer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Tip;
    static constexpr ZBand kZOrder = ZBand::Dialog;

    // The teacher's invitation that TipKind::JoinTalk asks about.
    struct Invitation {
        std::string expertUid;
        std::string storyId;
        std::string inviteId;
    };

    // `amount` is a price, `targetId` the id of what is asked about, `option` a CoinType or a category of the shop.
    static TipLayer* create(TipKind kind, int amount = 0, int targetId = 0, int option = 0,
                            const ListPrice& listPrice = {});
    // For a PropInfo or a ReadStoryInfo, at the price that this user pays.
    static TipLayer* createWithPrice(TipKind kind, const auto& good, int targetId = 0) {
        const ListPrice listPrice{good.isVipDiscount, good.price, good.discountPrice};
        return create(kind, priceForUser(listPrice), targetId, toInt(good.coinType), listPrice);
    }
    // `getAmount` then gives the diamonds to charge, and `getTargetId` the star coins.
    static TipLayer* createWithStar(int diamondPrice, int vipDiamondPrice, int chargedDiamonds, int starCount);
    static TipLayer* createWithDiamond(int amount) { return create(TipKind::BuyDiamonds, amount); }
    static int priceForUser(const ListPrice& listPrice);

    // Puts the dialog on the running scene, stills what is behind it, and drops it in.
    TipLayer* show();
    // Stills this node in place of the whole scene. Call it before `show`.
    void setPauseNode(Node* node) { pauseNode = node; }
    // Pauses what is behind the dialog, never the dialog.
    void pause() override;
    void moveIn();
    void moveOut();

    TipKind getKind() const { return kind; }
    int getAmount() const { return amount; }
    int getTargetId() const { return targetId; }
    int getOption() const { return option; }
    bool isTicked() const { return isTicked_; }

    // Takes the price of a book or a good. True when the user has the coins for it; when not, a toast says so.
    // Money is never at hand: it starts a payment of `payKind`.
    bool canPayAtOnce(PayKind payKind) const;
    // Tells the teacher and the server that the invitation is declined.
    void refuseComment() const;

    Invitation invitation;

private:
    TipLayer(TipKind kind, int amount, int targetId, int option, const TipForm& form);

    void onEnter() override;
    void onExit() override;

    void addMessageAndButtons(const TipForm& form, const Rect& background);
    void addWaitingMessage(const std::string& message);
    void addBlockQuestion(const std::string& message);
    void countDown(float dt);

    bool isLeaving() const;
    void yesCallback();
    void noCallback();
    void forScreensBehind(void (*apply)(Node*)) const;

    // Defined in routing/.
    void deliverConfirm();
    void deliverCancel();

    TipKind kind;
    int amount;
    int targetId;
    int option;
    TipForm::AfterConfirm afterConfirm_;
    Node* panelNode;
    Weak<Node> pauseNode;
    int secondsLeft = 0;
    // Where the countdown stands: on the dialog's top edge, clear of the bar at the top of the screen beneath.
    Vec2 countdownPosition_;
    bool isTicked_ = false;
    bool blursBeneath_ = false;
};

namespace Global {

inline TipLayer* getTip(TipKind kind) {
    return TipLayer::create(kind)->show();
}

}  // namespace Global
