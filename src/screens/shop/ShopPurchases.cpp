// What the shop's buy buttons do, and what a purchase, once confirmed or paid, changes: always through the wallet.
#include <fmt/format.h>

#include "model/Dates.h"
#include "protocol/NetworkUtil.h"
#include "screens/shop/PropGrant.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/ShopRules.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ShopTipLayer.h"

namespace {

// Orders and analytics count in hundredths, of coins as of yuan.
constexpr int kHundredths = 100;
// Stars, then diamonds, in the order of kStarOffers in ShopLayer.cpp. An offer changed there has
// to change here too, or the dialog would confirm a different number of stars.
constexpr int kStarsForDiamonds[][2] = {{20, 2}, {150, 12}, {500, 36}, {1500, 100}, {3500, 200}};

bool isVip() {
    return UserInfo::getInstance()->isVIP == 1;
}

UserInfo::OrderInfo newOrder(OrderType type, int count, int money, PayType payType) {
    return Wallet::newOrder({.count = count, .money = money, .type = type, .payType = payType});
}

// A price in coins is taken from the balance; one in money has been paid already.
void takePrice(Wallet::Change& change, CoinType coins, int price) {
    // The change holds differences, so a price goes in as a negative number. A price in money
    // touches neither balance and just marks the change as paid.
    if (coins == CoinType::Star) change.stars = -price;
    if (coins == CoinType::Diamond) change.diamonds = -price;
    change.isPaid = coins == CoinType::Money;
}

// Coins are reported as a purchase with a price alone; money is reported as a payment, with the
// cash and its channel too. `money` comes in hundredths for both.
Wallet::Report propReport(CoinType coins, const std::string& item, int money, PayType payType) {
    if (coins != CoinType::Money) return {.kind = Wallet::Report::Kind::Buy, .item = item, .price = double(money)};
    return {.kind = Wallet::Report::Kind::Pay,
            .item = item,
            .price = double(money),
            .cash = double(money),
            .source = toInt(payType)};
}

}  // namespace

void ShopLayer::buyDiamondCallback(int price) {
    // Set before the payment starts, because its result comes back later by a separate call, and
    // getPayMode tells what it was for.
    payMode = PayMode::Diamonds;
    Global::payRMB(price * kFenPerYuan, PayKind::Diamonds);
}

void ShopLayer::buyWheatCallback(int price) {
    payMode = PayMode::Wheat;
    Global::payRMB(price * kFenPerYuan, PayKind::Wheat);
}

void ShopLayer::buyStarCallback(int index, int price) {
    const int discounted = ShopRules::vipDiamondPrice(price);
    const int payPrice = isVip() ? discounted : price;
    // The balance is held against the price this user really pays: for the offer at 12, a VIP with
    // 10 diamonds gets the dialog, and another user with 10 gets the message.
    if (UserInfo::getInstance()->diamondNum < payPrice) return Global::showInfo(Text::notEnoughDiamonds);
    // The dialog gets the full, the discounted and the actual price, and the number of stars.
    // Nothing is taken here; buyStarSuccess does that.
    TipLayer::createWithStar(price, discounted, payPrice, kStarsForDiamonds[index][0])->show();
}

void ShopLayer::buyPropCallback(const UserInfo::PropInfo& prop) {
    // An info without a readable number compares unequal here, so such a prop isn't taken for
    // uploads.
    const bool isUploads =
        prop.type == PropType::Capacity && ShopRules::leadingNumber(prop.info) == toInt(ShopRules::Capacity::Uploads);
    if (UserInfo::getInstance()->isVisitor() && isUploads) return Global::showInfo(Text::visitorCannotBuyUploads);
    askToBuy(prop, false);
}

void ShopLayer::buyVIPCallback(const UserInfo::PropInfo& prop) {
    askToBuy(prop, true);
}

// The common way of both prop buttons: remembers the prop, checks the balance for a price in
// coins, and opens the dialog. isVipTime picks the kind of dialog and, for money, the payment's
// purpose.
void ShopLayer::askToBuy(const UserInfo::PropInfo& prop, bool isVipTime) {
    const auto* user = UserInfo::getInstance();
    // buyPropSuccess and buyVIPSuccess receive nothing but the channel, so they take the prop from
    // here.
    buyPropInfo = prop;
    const int price = ShopRules::payPrice(prop, isVip());
    switch (prop.coinType) {
        case CoinType::Star:
            if (user->starNum < price) return Global::showInfo(Text::notEnoughStarCoins);
            break;
        case CoinType::Diamond:
            if (user->diamondNum < price) return Global::showInfo(Text::notEnoughDiamonds);
            break;
        // Money has no balance to check; the payment's purpose is noted instead.
        case CoinType::Money: payMode = isVipTime ? PayMode::Vip : PayMode::Prop; break;
        // A currency of the server's that this app does not know buys nothing.
        default: return;
    }
    TipLayer::createWithPrice(isVipTime ? TipKind::BuyVip : TipKind::BuyProp, prop, prop.propId)->show();
}

void ShopLayer::buyDiamondSuccess(int count, int money, PayType payType) {
    // The money has been paid by now, so the change only adds diamonds and is marked as paid.
    // Balance, order and report go to the wallet in one call, and its answer decides between the
    // failure message and the thanks.
    const bool isKept = Wallet::apply({.diamonds = count,
                                       .order = newOrder(OrderType::Diamonds, count, money, payType),
                                       .orderSent = Wallet::OrderSent::BeforeUserRecord,
                                       .isPaid = true,
                                       .report = {.kind = Wallet::Report::Kind::PayForCoins,
                                                  .amount = count,
                                                  .cash = double(money),
                                                  .source = toInt(payType)}});
    if (!isKept) return Global::showInfo(Text::paymentFailed);
    scheduleOnce(&ShopLayer::showTipUpdate, Global::kThanksSeconds);
}

// Works like buyDiamondSuccess, but sends no report.
void ShopLayer::buyWheatSuccess(int count, int money, PayType payType) {
    const bool isKept = Wallet::apply({.wheat = count,
                                       .order = newOrder(OrderType::Wheat, count, money, payType),
                                       .orderSent = Wallet::OrderSent::BeforeUserRecord,
                                       .isPaid = true});
    if (!isKept) return Global::showInfo(Text::paymentFailed);
    scheduleOnce(&ShopLayer::showTipUpdate, Global::kThanksSeconds);
}

// Adds the stars and takes the diamonds in one change, so that neither is booked without the other
// being asked for.
void ShopLayer::buyStarSuccess(int diamonds, int stars) {
    // The order has the whole price in hundredths, the report the price of one star: 150 stars for
    // 12 diamonds are 1200 in the order and 1200 / 150 = 8 in the report.
    const bool isKept =
        Wallet::apply({.stars = stars,
                       .diamonds = -diamonds,
                       .order = newOrder(OrderType::StarCoins, stars, diamonds * kHundredths, PayType::Coins),
                       .orderSent = Wallet::OrderSent::BeforeUserRecord,
                       .report = {.kind = Wallet::Report::Kind::Buy,
                                  .item = std::string(Text::starCoins),
                                  .amount = stars,
                                  .price = double(diamonds * kHundredths) / stars}});
    // buyStarCallback checked the balance before the dialog opened. If the wallet refuses now,
    // canAfford tells a balance that is too low from another failure.
    if (!isKept)
        return Global::showInfo(Wallet::canAfford({.diamonds = -diamonds}) ? Text::paymentFailed
                                                                           : Text::notEnoughDiamonds);
    scheduleOnce(&ShopLayer::showTipUpdate, Global::kThanksSeconds);
}

void ShopLayer::buyPropSuccess(PayType payType) {
    const UserInfo::PropInfo prop = buyPropInfo;
    // Worked out by the same rule as in askToBuy, with the VIP state of this moment.
    const int price = ShopRules::payPrice(prop, isVip());
    const bool isMoney = prop.coinType == CoinType::Money;
    // A purchase in coins is filed under Coins, whatever channel the caller passed.
    auto order = newOrder(OrderType::BookOrProp, 1, price * kHundredths, isMoney ? payType : PayType::Coins);
    order.title = getPropNameById(prop.propId);
    // The order's detail is the currency as a number.
    order.detail = std::to_string(toInt(prop.coinType));

    Wallet::Change change{.order = order, .orderSent = Wallet::OrderSent::First};
    takePrice(change, prop.coinType, price);
    change.report =
        propReport(prop.coinType, fmt::format("{}:{}", Text::analyticsProp, order.title), price * kHundredths, payType);
    // Adds what the prop gives to the change that already takes the price, so that a single apply
    // covers both.
    PropGrant::add(change, prop, Global::getCompleteCurrentTime());
    if (!Wallet::apply(change)) return Global::showInfo(Text::paymentFailed);
    // Comes after the wallet has kept the change, since the plates are drawn from the user's
    // record and capacities.
    reloadProps();
    scheduleOnce(&ShopLayer::showTipUpdate, Global::kThanksSeconds);
}

void ShopLayer::buyVIPSuccess(PayType payType) {
    auto* user = UserInfo::getInstance();
    const UserInfo::PropInfo prop = buyPropInfo;
    // buyPropInfo holds the last prop asked about, whatever its type; anything but VIP time ends
    // here with nothing changed.
    if (prop.type != PropType::Vip) return;
    // Has to be worked out before the change is applied: the change sets isVIP, and a first-time
    // buyer would then be charged the VIP price.
    const int price = ShopRules::payPrice(prop, isVip());
    const bool isMoney = prop.coinType == CoinType::Money;
    auto order = newOrder(OrderType::Vip, 1, price * kHundredths, isMoney ? payType : PayType::Coins);
    order.title = getPropNameById(prop.propId);
    order.detail = std::to_string(toInt(prop.coinType));

    // A running VIP time is extended from its expiry, so the remaining days are kept; otherwise
    // the months count from today.
    const std::string base = isVip() ? user->VIPexpireTime : Global::getCurrentTimeHorizontal();
    const bool turnsAdsOff = user->haveAD == 0;
    Wallet::Change change{.isVIP = 1,
                          .VIPexpireTime = ShopRules::vipExpiry(base, ShopRules::leadingNumber(prop.info).value_or(0)),
                          .order = order,
                          .orderSent = Wallet::OrderSent::BeforeUserRecord};
    takePrice(change, prop.coinType, price);
    change.report = propReport(prop.coinType, order.title, price * kHundredths, payType);
    // The stored flag is written as part of the wallet's change, while the one in memory follows
    // below, once apply has succeeded. A failed purchase thus leaves the memory as it was.
    if (turnsAdsOff) change.alsoStore = [] { return MySqlite::user()->setHaveAd(1); };
    if (!Wallet::apply(change)) return Global::showInfo(Text::paymentFailed);
    if (turnsAdsOff) user->haveAD = 1;
    scheduleOnce(&ShopLayer::showTipUpdate, Global::kThanksSeconds);
}

void ShopLayer::reloadProps() {
    // Null until the prop card has been built.
    if (propTableView) propTableView->reloadKeepingPlace();
}

void ShopLayer::showTipUpdate(float) {
    Global::showInfo(Text::purchaseDone);
}
