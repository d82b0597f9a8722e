/*
 * Rolls or restores the amounts of a gift pack, fills the pack from network replies, and grants it
 * once it is paid for. The constructor settles the offer and asks for the goods. Their reply picks
 * a prop, and for some books a second reply is awaited before addUi and addMenu build the
 * contents. Payment enters through paid, goes through a request for the server's time, and ends in
 * buyGiftSuccess whether that request succeeds or fails. Three flags keep late or repeated calls
 * harmless: isBuilt stops a second build, isPaid locks the pack from the payment on, and isGranted
 * lets the grant run once.
 */
#include "screens/shop/GiftLayer.h"

#include <fmt/format.h>

#include "model/AppConstants.h"
#include "model/Counts.h"
#include "model/Dates.h"
#include "model/Prices.h"
#include "model/Random.h"
#include "protocol/NetworkUtil.h"
#include "screens/shop/PropGrant.h"
#include "screens/shop/PropPicture.h"
#include "screens/shop/ShopRules.h"
#include "screens/shop/ShowPropLayer.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShopTipLayer.h"

namespace {

// Both ends can be rolled: randInt leaves out its upper bound, so the roll passes kMostAmount + 1
// to reach 100.
constexpr int kLeastAmount = 20;
constexpr int kMostAmount = 100;
constexpr int kSmallBonus = 66;
constexpr int kLargeBonus = 88;
constexpr float kHaloTurnSeconds = 5;
constexpr std::size_t kDateLength = 10;

constexpr float kCountsY = 445;
constexpr float kFrameY = 270;
constexpr float kFrameScale = 0.8f;
constexpr float kGlowScale = 0.85f;
constexpr float kHaloScale = 0.75f;

constexpr TextStyle kNameStyle = TextStyle{46, {248, 219, 67}}.outlined({217, 116, 1}, 3).fit(256);
constexpr TextStyle kDiamondCountStyle = TextStyle{65, {152, 235, 253}}.outlined({124, 70, 32}, 3).left().fit(170);
constexpr TextStyle kStarCountStyle = TextStyle{65, {247, 218, 67}}.outlined({110, 62, 35}, 3).left().fit(170);

// Where the stars stand around the panel: position, rotation, scale.
struct Star {
    Vec2 place;
    float rotation;
    float scale;
};

}  // namespace

// A layer without an offer has no panel, so isShowGift must be asked before the layer is shown.
REGISTER_SCREEN(GiftLayer, {.open = [] {
                    auto* gift = GiftLayer::create(Global::getCompleteCurrentTime());
                    if (gift->isShowGift()) showLayer(gift);
                }});

// With no offer the constructor stops before the panel is made and bgSprite stays null. Otherwise
// the panel starts with its background only; the counts, the prop and the buttons come with the
// replies to the goods request.
GiftLayer::GiftLayer(const std::string& serverTime) : PanelLayer(Backdrop::BlurredHub), serverTime(serverTime) {
    randStarAndDiamond();
    if (!isShowGift_) return;
    addBackGround();
    NetworkUtil::getInstance()->getGoodsList();
}

// An offer, once rolled, keeps its amounts until it is bought; after a purchase the next comes with the server's next
// week.
void GiftLayer::randStarAndDiamond() {
    auto* user = UserInfo::getInstance();
    const auto offer = ShopRules::giftOffer(user->buyGiftNum, user->buyGiftTime, serverTime);
    isShowGift_ = offer != ShopRules::GiftOffer::None;
    // An open offer takes its amounts back from the user's record, so that reopening the pack
    // can't reroll them. Only a new offer goes on to the roll below.
    if (offer != ShopRules::GiftOffer::New) {
        packStarNum = user->giftStarNum;
        packDiamondNum = user->giftDiamondNum;
        return;
    }
    Global::setSrand();
    packStarNum = Global::randInt(kLeastAmount, kMostAmount + 1);
    packDiamondNum = Global::randInt(kLeastAmount, kMostAmount + 1);
    user->giftStarNum = packStarNum;
    user->giftDiamondNum = packDiamondNum;
    // The marker takes the place of a purchase day in the field that giftOffer reads, and it is
    // stored with the amounts. buyGiftSuccess later overwrites it with the day of the purchase.
    user->buyGiftTime = AppConstants::kGiftTimeMarker;
    const auto database = MySqlite::user();
    database->setGiftStarNum(packStarNum);
    database->setGiftDiamondNum(packDiamondNum);
    database->setBuyGiftTime(user->buyGiftTime);
    database->sendUserInfoToServer();
}

void GiftLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("rewardbg.png"), kWinCenter);
    const float w = bgSprite->getWidth();
    // The rays turn behind the prop.
    auto* halo = bgSprite->add(makeSprite("rewardhalo.png", kHaloScale), {w / 2, kFrameY});
    // One full turn of 360 degrees takes 5 seconds and repeats without end.
    halo->runAction(Act::forever(Act::rotateBy(kHaloTurnSeconds, 360)));
    for (const Star& star : {Star{{-80, 680}, 0, 1}, Star{{-35, 615}, -90, 0.6f}, Star{{w + 40, 350}, -90, 0.8f},
                             Star{{w + 60, 425}, 0, 0.8f}}) {
        auto* sprite = bgSprite->add(makeSprite("rewardstar.png", star.scale), star.place, -1);
        sprite->setRotation(star.rotation);
    }
    bgSprite->add(makeSprite("giftlabel.png"), {w / 2, 555});
}

// Keeps the goods that may be given and draws one of them with equal chance. With no candidate
// propInfo stays empty, which the rest of the class reads as "bonus diamonds instead of a prop".
void GiftLayer::getGoodsListSuccess(const std::vector<UserInfo::PropInfo>& goods) {
    if (isBuilt) return;
    for (const auto& good : goods)
        if (ShopRules::isGiftCandidate(good)) goodsList.push_back(good);
    if (!goodsList.empty()) {
        propInfo = goodsList[Global::randInt(0, static_cast<int>(goodsList.size()))];
        const auto readId = ShopRules::leadingNumber(propInfo->info);
        // A book whose info begins with a number needs its story record for the picture, so
        // building waits here. The reply, good or bad, then builds the pack through
        // getReadStoryInfoFail.
        if (propInfo->type == PropType::Book && readId) return NetworkUtil::getInstance()->getReadStoryById(*readId);
    }
    addUi();
    addMenu();
    Global::removeWaitTip();
}

// The pack can be sold without the goods list: while propInfo is empty, addPropFrame offers bonus
// diamonds.
void GiftLayer::getGoodsListFail() {
    if (isBuilt) return;
    addUi();
    addMenu();
    Global::removeWaitTip();
}

// Stores the book first, then takes the failure path on purpose, since both outcomes build the
// same contents. addPropFrame finds the book in readStoryList if it is there.
void GiftLayer::getReadStoryInfoSuccess(const UserInfo::ReadStoryInfo& book) {
    if (isBuilt) return;
    readStoryList.push_back(book);
    getReadStoryInfoFail();
}

void GiftLayer::getReadStoryInfoFail() {
    // A book reply that comes before a prop has been drawn is ignored, as is one that comes after
    // the pack is built.
    if (isBuilt || !propInfo) return;
    addUi();
    addMenu();
    Global::removeWaitTip();
}

// Must run before addMenu. addPropFrame, called from here, rolls the bonus diamonds, so the amount
// is fixed before the buy button exists.
void GiftLayer::addUi() {
    isBuilt = true;
    const float middle = bgSprite->getWidth() / 2;
    bgSprite->add(makeSprite("diamond.png", kGlowScale), {middle - 230, kCountsY});
    bgSprite->add(makeLabel(fmt::format("x {}", packDiamondNum), kDiamondCountStyle), {middle - 180, kCountsY});
    bgSprite->add(makeSprite("star.png", kGlowScale), {middle + 60, kCountsY});
    bgSprite->add(makeLabel(fmt::format("x {}", packStarNum), kStarCountStyle), {middle + 110, kCountsY});

    auto* frame = bgSprite->add(makeSprite("shophalo02.png", kFrameScale), {middle, kFrameY}, 1);
    // The tile under the frame, as the shop's: one that opens the prop's contents, or the bonus diamonds' own.
    if (propInfo) {
        Menu* menu = addMenuTo(bgSprite);
        auto* glow = addButton(menu, "shophalo01.png", {middle, kFrameY}, [this] { showPropCallback(); });
        glow->setScale(kGlowScale);
    } else {
        bgSprite->add(makeSprite("shophalo01.png", kGlowScale), {middle, kFrameY});
    }
    addPropFrame(frame);
}

// The prop with its name and picture, or the bonus diamonds that stand in for it.
void GiftLayer::addPropFrame(Sprite* frame) {
    const float fw = frame->getWidth();
    const float fh = frame->getHeight();
    if (!propInfo) {
        // The roll gives 1 to 100: up to 49 means 66 diamonds, anything above means 88, so the
        // larger bonus comes in 51 cases of 100.
        extraDiamondNum = Global::randInt(1, 101) <= 49 ? kSmallBonus : kLargeBonus;
        PropPicture::addName(frame, Text::diamonds, kNameStyle, 180);
        frame->add(makeSprite("diamond.png"), {fw / 2 - 75, fh / 2 - 20});
        frame->add(makeLabel(fmt::format("x {}", extraDiamondNum), kDiamondCountStyle.fit(150)),
                   {fw / 2 - 15, fh / 2 - 20});
        return;
    }
    PropPicture::addName(frame, propInfo->propName, kNameStyle, 180);
    // The same test as in getGoodsListSuccess, so a book is looked up here only if its record was
    // asked for. Other props get a null book.
    const auto readId = propInfo->type == PropType::Book ? ShopRules::leadingNumber(propInfo->info) : std::nullopt;
    PropPicture::add(frame, *propInfo, readId ? getReadStoryInfo(*readId) : nullptr,
                     [](int itemId) { return MySqlite::catalogue()->getItemInfoById(itemId); });
}

void GiftLayer::addMenu() {
    const float w = bgSprite->getWidth();
    const float h = bgSprite->getHeight();
    Menu* menu = addMenuTo(bgSprite, 2);
    addButton(menu, Global::yuanText(packPrice), "surebtn01.png", {w / 2, 80}, [this] { buyGiftCallback(); });
    auto* close = addButton(menu, "removebtn01.png", {}, [this] { closeCallback(); });
    // The button is placed only after it is made because its own size sets the distance from the
    // panel's top right corner.
    close->setPosition({w - close->getWidth() / 2, h - close->getHeight() / 2 - 28});
}

// Starts the payment only; nothing is granted here. payRMB takes fen, so the price of 6 yuan goes
// in as 600.
void GiftLayer::buyGiftCallback() {
    if (isPaid) return;
    Global::payRMB(packPrice * kFenPerYuan, PayKind::GiftPack);
}

// From the payment on, this button does nothing. The grant closes the layer itself by calling
// close directly.
void GiftLayer::closeCallback() {
    if (!isPaid) close();
}

void GiftLayer::showPropCallback() {
    if (propInfo) ShowPropLayer::open(*propInfo);
}

// The payment has closed the channel dialog and its busy overlay; the overlay comes back until the grant, so that
// nothing can close the pack before the server's time arrives.
void GiftLayer::paid(PayType channel) {
    // The exchange sets the flag and tests its old value in one step, so a second report of the
    // payment neither changes payType nor asks for the time again.
    if (std::exchange(isPaid, true)) return;
    payType = channel;
    Global::getWaitTip();
    NetworkUtil::getInstance()->getNetTime();
}

void GiftLayer::getNetTimeSuccess(const std::string& time) {
    if (!isPaid) return;
    // The fresh time must be in place before the grant, which takes the order's time and the
    // purchase day from serverTime.
    serverTime = time;
    buyGiftSuccess();
}

// The user has paid, so a failed request doesn't hold back the grant. It then uses the time with
// which the layer was created.
void GiftLayer::getNetTimeFail() {
    if (!isPaid) return;
    Global::showResultInfo(Text::networkError, this);
    buyGiftSuccess();
}

void GiftLayer::buyGiftSuccess() {
    // Set before anything is granted, so a time reply that follows a failure can't grant the pack
    // twice.
    if (std::exchange(isGranted, true)) return;
    auto* user = UserInfo::getInstance();
    const int fen = packPrice * kFenPerYuan;
    // The bonus replaces the prop and is added to the pack's diamonds: 40 in the pack and a bonus
    // of 66 make 106, both in the order's text and in the wallet change.
    const int bonus = propInfo ? 0 : extraDiamondNum;
    auto order = Wallet::newOrder({.title = std::string(Text::giftPack),
                                   .count = 1,
                                   .money = fen,
                                   .time = serverTime,
                                   .type = OrderType::GiftPack,
                                   .payType = payType});
    if (propInfo)
        order.detail = fmt::format("{}{}{}{}\"{}\"", packDiamondNum, Text::giftDiamondsUnit, packStarNum,
                                   Text::giftStarCoinsAnd, getPropNameById(propInfo->propId));
    else
        order.detail = fmt::format("{}{}{}{}", packDiamondNum + bonus, Text::giftDiamondsUnit, packStarNum,
                                   Text::giftStarCoinsUnit);

    const int bought = Global::oneMore(user->buyGiftNum);
    const std::string day = serverTime.substr(0, kDateLength);
    Wallet::Change change{.stars = packStarNum,
                          .diamonds = packDiamondNum + bonus,
                          .alsoStore =
                              [bought, day] {
                                  // The count and the day are captured by value, so the lambda
                                  // doesn't depend on this function's locals. If the count can't
                                  // be stored, the day isn't written and the result is false.
                                  const auto database = MySqlite::user();
                                  return database->setBuyGiftNum(bought) && database->setBuyGiftTime(day);
                              },
                          .order = order,
                          .orderSent = Wallet::OrderSent::First,
                          .isPaid = true,
                          .report = {.kind = Wallet::Report::Kind::Pay,
                                     .item = fmt::format("{}:{}", Text::giftPack, order.title),
                                     .amount = order.count,
                                     .price = double(fen),
                                     .cash = double(fen),
                                     .source = toInt(payType)}};
    // Puts the prop into the same change as the coins, so it has to come before apply.
    if (propInfo) PropGrant::add(change, *propInfo, serverTime);
    const bool isKept = Wallet::apply(change);
    Global::removeWaitTip();
    if (!isKept) {
        Global::showInfo(Text::paymentFailed);
        return close();
    }
    // The user's record in memory changes only after apply has succeeded, so it doesn't run ahead
    // of what was stored.
    user->buyGiftNum = bought;
    user->buyGiftTime = day;
    scheduleOnce(&GiftLayer::showTipUpdate, Global::kThanksSeconds);
}

void GiftLayer::showTipUpdate(float) {
    Global::showInfo(Text::purchaseDone);
    close();
}

std::string GiftLayer::getPropNameById(int propId) const {
    return ShopRules::propName(goodsList, readStoryList, propId);
}

const UserInfo::ReadStoryInfo* GiftLayer::getReadStoryInfo(int readId) const {
    return ShopRules::findBook(readStoryList, readId);
}
