#include "ui/TipLayer.h"

#include "engine/actions/Actions.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Random.h"
#include "model/Text.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"
#include "ui/Buttons.h"
#include "ui/Hub.h"
#include "ui/Layers.h"
#include "ui/NodeTools.h"
#include "ui/Parts.h"
#include "ui/PlayerHold.h"
#include "ui/ScreenRegistry.h"
#include "ui/Screenshots.h"
#include "ui/ShopTipLayer.h"
#include "ui/Slides.h"
#include "ui/TalkEvent.h"
#include "ui/Toast.h"
#include "ui/WaitingDots.h"

namespace {

constexpr TextStyle kMessageStyle{60, {99, 43, 23}};
// Drawn in front of the dialog, astride its top edge: higher or larger, it would cover the counters of the hub or the
// title bar of a player beneath.
constexpr TextStyle kCountdownStyle = TextStyle{110, {0, 160, 233}}.outlined(kWhite, 8);
// The countdown stands inside the dialog, between its top border and the question.
constexpr float kCountdownDrop = 100;
constexpr Vec2 kMessagePosition = kWinCenter + Vec2{0, 35};
constexpr float kUnwrappedWidth = 600;
// From the dialog's sides to its message.
constexpr float kMessageMargin = 50;
// From the middle of the buttons to the nearest that the message may come.
constexpr float kButtonClearance = 68;
constexpr float kButtonGap = 70;
constexpr float kDotSeconds = 0.5f;
constexpr int kCountdownSeconds = 60;

}  // namespace

REGISTER_SCREEN(TipLayer, {.open = [] { TipLayer::create(TipKind::LeaveUnsaved)->show(); }});

TipLayer* TipLayer::create(TipKind kind, int amount, int targetId, int option, const ListPrice& listPrice) {
    return new TipLayer(kind, amount, targetId, option, tipFormOf(kind, amount, option, listPrice));
}

TipLayer* TipLayer::createWithStar(int diamondPrice, int vipDiamondPrice, int chargedDiamonds, int starCount) {
    return create(TipKind::BuyStars, chargedDiamonds, starCount, toInt(CoinType::Diamond),
                  {1, diamondPrice, vipDiamondPrice});
}

int TipLayer::priceForUser(const ListPrice& listPrice) {
    return listPrice.isVipDiscount == 1 && UserInfo::getInstance()->isVIP == 1 ? listPrice.discountPrice
                                                                               : listPrice.price;
}

TipLayer::TipLayer(TipKind kind, int amount, int targetId, int option, const TipForm& form)
    : kind(kind),
      amount(amount),
      targetId(targetId),
      option(option),
      afterConfirm_(form.afterConfirm),
      panelNode(add(Node::create(), {0, kWinSize.height})),
      pauseNode(runningScene()) {
    swallowTouches();
    // A teacher's call comes over whatever is on show; over the hub it lies on the hub's blurred picture. Every other
    // dialog lies on a blurred picture of the screen it opens over: none of the words beneath show sliced around it.
    const bool isBlurred =
        kind == TipKind::JoinTalk && findHub() && Global::addGaussBg(AppConstants::kStartGauss, this, -1) != nullptr;
    blursBeneath_ = !isBlurred;
    if (blursBeneath_) addShade(this);
    const auto* background = panelNode->add(makeSprite("tipbg.png", form.layout.backgroundScale), kWinCenter);
    countdownPosition_ = {kWinCenter.x, background->getBoundingBox().maxY() - kCountdownDrop};
    if (kind == TipKind::Waiting) {
        addWaitingMessage(form.message);
    } else if (kind == TipKind::DeleteFriend) {
        addBlockQuestion(form.message);
    } else {
        addMessageAndButtons(form, background->getBoundingBox());
    }
    if (kind == TipKind::JoinTalk) {
        secondsLeft = kCountdownSeconds - 1;
        schedule(&TipLayer::countDown, 1);
    }
}

// English breaks between words, so the message takes the width the dialog has, in lines of about one length. The
// message and its buttons stand together in the middle of the dialog, clear of its rim, or below the countdown.
void TipLayer::addMessageAndButtons(const TipForm& form, const Rect& background) {
    const auto& layout = form.layout;
    const float width = background.size.width - 2 * kMessageMargin;
    const float height = 2 * (layout.menuOffset - kButtonClearance);
    auto* message = panelNode->add(makeLabel(form.message, kMessageStyle.wrap(width).even().fit(width, height)));
    auto* menu = panelNode->add(Menu::create());
    if (layout.buttons == TipForm::Buttons::Both)
        addButton(menu, Text::cancel, "refusebtn01.png", {}, [this] { noCallback(); });
    const auto* confirm = addButton(menu, Text::ok, "surebtn01.png", {}, [this] { yesCallback(); });
    menu->alignItemsHorizontally(kButtonGap);

    Vec2 position = kMessagePosition;
    if (kind != TipKind::JoinTalk) {
        const float top = message->getHeight() / 2;
        const float bottom = layout.menuOffset + confirm->getHeight() / 2;
        position.y = background.center().y + (bottom - top) / 2;
    }
    message->setPosition(position);
    menu->setPosition(position - Vec2{0, layout.menuOffset});
}

void TipLayer::addWaitingMessage(const std::string& message) {
    constexpr Vec2 kEnd = kWinCenter - Vec2{0, 30};
    panelNode->add(makeLabel(message, kMessageStyle.sized(65).right().fit(kUnwrappedWidth / 2)), kEnd);
    auto* dots = add(WaitingDots::create(kMessageStyle.color), kEnd + Vec2{40, 0});
    schedule(
        "pointUpdate", [dots](float) { dots->step(); }, kDotSeconds);
}

void TipLayer::addBlockQuestion(const std::string& message) {
    constexpr Vec2 kTop = kWinCenter + Vec2{0, 110};
    panelNode->add(makeLabel(message, kMessageStyle.fit(700)), kTop);
    auto* question = panelNode->add(makeLabel(Text::blockToo, kMessageStyle.fit(600)), kTop + Vec2{-50, -150});

    Menu* menu = addMenuTo(panelNode);
    // Cancel on the left and OK on the right, as in every other dialog.
    addButton(menu, Text::cancel, "refusebtn01.png", kTop + Vec2{-150, -290}, [this] { noCallback(); });
    addButton(menu, Text::ok, "surebtn01.png", kTop + Vec2{150, -290}, [this] { yesCallback(); });
    auto* box = addCheckBox(menu, {}, false, [this](bool isTicked) { isTicked_ = isTicked; });
    box->setPosition(question->getPosition() + Vec2{(question->getWidth() + box->getWidth()) / 2 + 15, 0});
}

TipLayer* TipLayer::show() {
    showLayer(this);
    pause();
    moveIn();
    return this;
}

void TipLayer::moveIn() {
    Global::moveIn(panelNode, MoveType::FromTop);
}

void TipLayer::moveOut() {
    Global::moveOut(panelNode, this, MoveType::FromTop);
}

void TipLayer::forScreensBehind(void (*apply)(Node*)) const {
    for (Node* child : std::vector(pauseNode->getChildren()))
        if (child != this && !child->hasTag(ScreenTag::Tip) && !child->hasTag(ScreenTag::Wait) &&
            !child->hasTag(ScreenTag::Toast))
            apply(child);
}

void TipLayer::pause() {
    if (!pauseNode) return;
    pauseNode->pause();
    forScreensBehind(Global::pause);
}

void TipLayer::onEnter() {
    Layer::onEnter();
    if (std::exchange(blursBeneath_, false)) blurBehindShade(this);
}

void TipLayer::onExit() {
    if (!pauseNode) return;
    pauseNode->resume();
    forScreensBehind(Global::resume);
    PlayerHold::keepHeld();
}

bool TipLayer::isLeaving() const {
    return !getParent() || Global::isMovingOut(this);
}

void TipLayer::yesCallback() {
    if (isLeaving()) return;
    if (afterConfirm_ == TipForm::AfterConfirm::SlidesOut) moveOut();
    deliverConfirm();
}

void TipLayer::noCallback() {
    if (isLeaving()) return;
    deliverCancel();
    removeFromParent();
}

void TipLayer::countDown(float) {
    if (isLeaving()) return;
    auto* number = add(makeLabel(std::to_string(secondsLeft), kCountdownStyle), countdownPosition_, 1);
    number->runAction(Act::sequence(Act::fadeOut(1), Act::removeSelf()));
    if (--secondsLeft > 0) return;
    moveOut();
    deliverCancel();
}

bool TipLayer::canPayAtOnce(PayKind payKind) const {
    const auto* user = UserInfo::getInstance();
    const auto covers = [this](int balance, TextId shortfall) {
        if (balance < amount) Global::showInfo(shortfall);
        return balance >= amount;
    };
    switch (static_cast<CoinType>(option)) {
        case CoinType::Star: return covers(user->starNum, Text::notEnoughStarCoins);
        case CoinType::Diamond: return covers(user->diamondNum, Text::notEnoughDiamonds);
        case CoinType::Money: Global::payRMB(amount * kFenPerYuan, payKind);
    }
    return false;
}

void TipLayer::refuseComment() const {
    auto* user = UserInfo::getInstance();
    user->isInviteTeacher = InviteState::None;
    const auto database = MySqlite::user();
    database->setIsInviteTeacher(InviteState::None);
    database->sendUserInfoToServer();

    sendTalkEvent(FriendEventType::TalkFinished, invitation.expertUid, invitation.storyId, "", invitation.inviteId);
}
