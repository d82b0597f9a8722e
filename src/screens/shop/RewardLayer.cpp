/*
 * Takes a gift of money from the typed sum to the recorded reward. Typing keeps the amount label
 * up to date, and the button checks the text and starts the payment. Nothing is recorded until
 * rewardSuccess is called; it then raises the totals on the dialog's own copy of the story, hands
 * the reward and the order to the wallet, and schedules the thanks that closes the dialog. While
 * the dialog is on stage, the music and a player beneath it are paused. Global::openReward stands
 * in front and turns away users who may not give.
 */
#include "screens/shop/RewardLayer.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "host/Host.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/playback/PlayStoryLayer.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShopTipLayer.h"

namespace {

constexpr float kHaloY = 365;
constexpr float kHaloScale = 0.8f;
// Two digits make 99 yuan the largest gift.
constexpr int kMaxDigits = 2;
constexpr TextStyle kAmountStyle = TextStyle{90, {249, 215, 78}}.outlined({118, 67, 35}, 3).left();

// Where the stars stand around the panel: position, rotation, scale.
struct Star {
    Vec2 place;
    float rotation;
    float scale;
};

}  // namespace

RewardLayer::RewardLayer(const UserInfo::StoryInfo& story) : PanelLayer(Backdrop::Shade), story(story) {
    auto* bgSprite = panel_->add(makeSprite("rewardbg.png"), kWinCenter);
    const float w = bgSprite->getWidth();
    const float h = bgSprite->getHeight();
    // The glow lies on the panel behind the amount, as on the gift of the week: behind the panel it would stick out
    // above it, dimmed by the shade.
    bgSprite->add(makeSprite("rewardhalo.png", kHaloScale), {w / 2, kHaloY});
    // A negative x lies left of the panel's edge and an x beyond `w` lies right of it, so the
    // stars stand outside the panel at any width of its art.
    for (const Star& star : {Star{{-80, 680}, 0, 1}, Star{{-35, 615}, -90, 0.6f}, Star{{w + 40, 350}, -90, 0.8f},
                             Star{{w + 60, 425}, 0, 0.8f}}) {
        auto* sprite = bgSprite->add(makeSprite("rewardstar.png", star.scale), star.place, -1);
        sprite->setRotation(star.rotation);
    }
    bgSprite->add(makeSprite("rewardlabel.png"), {w / 2, 550});
    bgSprite->add(makeSprite("rmblabel.png"), {150, 365});
    amountLabel = bgSprite->add(makeLabel("0", kAmountStyle), {230, 365});

    Menu* menu = addMenuTo(bgSprite);
    addButton(menu, "rewardbtn.png", {w / 2, 80}, [this] { rewardCallback(); });
    auto* close = addButton(menu, "removebtn01.png", {}, [this] { this->close(); });
    // The place depends on the button's own size, so it is set once the button exists. On a panel
    // 700 wide, a button 60 wide gets x 670, its right edge flush with the panel's; its top lies
    // 28 below the panel's top.
    close->setPosition({w - close->getWidth() / 2, h - close->getHeight() / 2 - 28});

    amountBox = bgSprite->add(MyEditBox::create({.size = {430, 70},
                                                 .maxLength = kMaxDigits,
                                                 .frame = "rewardedit.png",
                                                 .color = {90, 59, 30},
                                                 .mode = EditBox::InputMode::Numeric}),
                              {w / 2 + 10, 245});
    amountBox->onTextChanged = [this](const std::string& text) { showAmount(text); };
    amountBox->onReturn = [this] { showAmount(amountBox->getText()); };
    hintSprite = bgSprite->add(makeSprite("editip.png"), amountBox->getPosition());
}

// The picture-story player beneath stands still while the dialog is open.
void RewardLayer::onEnter() {
    PanelLayer::onEnter();
    // The player is looked up afresh here and in onExit instead of being kept as a pointer, so one
    // that has gone in the meantime is not touched. The music is paused whether or not there is a
    // player.
    if (auto* player = findLayer<PlayStoryLayer>()) Global::pause(player);
    Audio::pauseBackgroundMusic();
}

void RewardLayer::onExit() {
    // Undoes what onEnter did; a new pause there needs its resume here, or it outlasts the dialog.
    if (auto* player = findLayer<PlayStoryLayer>()) Global::resume(player);
    Audio::resumeBackgroundMusic();
    PanelLayer::onExit();
}

void RewardLayer::showAmount(const std::string& text) {
    hintSprite->setVisible(text.empty());
    // The label must stay a bare number, because rewardSuccess parses it again for the sum. Empty
    // text counts as 0 and brings the hint back.
    amountLabel->setString(std::to_string(text.empty() ? 0 : Global::parseInt(text)));
}

void RewardLayer::rewardCallback() {
    const std::string text = amountBox->getText();
    // An empty box is passed over without a message. The pattern is tested before parsing, so that
    // text which is no number gets its own message and does not pass for a sum that is too low.
    if (text.empty()) return;
    if (!Global::regexMatch(text, AppConstants::kWholeNumberPattern))
        return Global::showResultInfo(Text::rewardNotANumber, this);
    const int yuan = Global::parseInt(text);
    if (yuan <= 0) return Global::showResultInfo(Text::rewardTooLow, this);
    // The payment takes fen: 12 yuan go out as 1200. The dialog stays open and marks nothing as
    // paid here.
    Global::payRMB(yuan * kFenPerYuan, PayKind::Reward);
}

void RewardLayer::rewardSuccess(PayType payType) {
    // The exchange sets the flag and returns its old value: the first call sees false and goes on,
    // and later ones return at once. A success reported twice therefore adds one reward and one
    // order.
    if (std::exchange(isPaid, true)) return;
    const auto* user = UserInfo::getInstance();
    const int yuan = Global::parseInt(amountLabel->getString());
    const int fen = yuan * kFenPerYuan;
    // The totals must rise before the story is copied for sending below. With 30 yuan from 2
    // gifts, a gift of 5 makes 35 from 3.
    story.rewardMoney += yuan;
    ++story.rewardTimes;
    // Read once, so that the reward and its order bear the same time.
    const std::string now = Global::getCompleteCurrentTime();
    // The giver appears under the second name when `showName` is not 0, otherwise under the first.
    const UserInfo::RewardInfo reward{.storyId = story.storyId,
                                      .storyName = story.storyName,
                                      .uid = story.uid,
                                      .rewardUid = user->uid,
                                      .rewardName = user->showName != 0 ? user->secondName : user->name,
                                      .rewardMoney = double(yuan),
                                      .time = now};
    // Nothing of a reward is kept on the device, so nothing of it can fail to be stored: the server hears of the
    // raised totals, the reward and then its order.
    static_cast<void>(Wallet::apply({
        .alsoSend =
            [raised = story, reward] {
                // Both calls use copies held by the callback, not the dialog's members, so they do
                // not depend on the dialog still being there.
                NetworkUtil::getInstance()->saveStory(raised);
                NetworkUtil::getInstance()->saveReward(reward);
            },
        .order = Wallet::newStoryOrder(story, OrderType::Reward, fen, payType, now),
        .orderSent = Wallet::OrderSent::BeforeUserRecord,
        .isPaid = true,
        .sendsUserRecord = false,
        .report = {.kind = Wallet::Report::Kind::Pay,
                   .item = fmt::format("{}:{}", Text::orderKindReward, story.storyName),
                   .price = double(fen),
                   .cash = double(fen),
                   .source = toInt(payType)},
    }));
    // The story's card under the player shows the gift at once.
    if (ShowStoryLayer* card = user->showStoryLayer) card->addReward(reward);
    // The delay leaves the dialog up for a while after the payment; the thanks and the closing
    // then come together in showTipUpdate.
    scheduleOnce(&RewardLayer::showTipUpdate, Global::kThanksSeconds);
}

void RewardLayer::showTipUpdate(float) {
    Global::showInfo(Text::rewardSent);
    close();
}

void Global::openReward(const UserInfo::StoryInfo& story) {
    const auto* user = UserInfo::getInstance();
    // The visitor test comes first, so a visitor who is also on the black list is told only about
    // being a visitor. Either refusal returns before a dialog is made.
    if (user->isVisitor()) return Global::showInfo(Text::visitorCannotReward);
    if (user->isBlackUser == 1) return Global::showInfo(Text::blockedFromRewards);
    showLayer(RewardLayer::create(story));
}

// Opens the dialog directly with a story that has just an author, an id and a name, so the two
// tests of Global::openReward do not apply on this path.
REGISTER_SCREEN(RewardLayer, {.open = [] {
                    showLayer(RewardLayer::create({.uid = "author", .storyId = "s1", .storyName = "Sea"}));
                }});
