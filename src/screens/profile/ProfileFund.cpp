// The profile's income: the balance that the server keeps, and taking cash out of it.
#include <cmath>

#include <fmt/format.h>

#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Prices.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/profile/CashDialog.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/shop/FundHistoryLayer.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"

namespace {

constexpr float kFundX = 860;
// The column stands in the middle of the page, with as much room under the cash-out as over the balance.
constexpr float kBalanceY = 535;
constexpr float kHistoryY = 395;
constexpr float kCashY = 225;
constexpr float kPlainHistoryY = 405;
constexpr float kPlainCashY = 275;
constexpr Color kFundColor{254, 248, 190};
constexpr TextStyle kBalanceStyle = TextStyle{55, kFundColor}.fit(600);
constexpr float kFenPerYuan = 100;
// The pale words of the page stand on a dark wooden plaque, as the light names of the lists do.
constexpr Size kPlaqueSize{640, 110};

std::string balanceText(double fen) {
    return fmt::format("{}: {}", Text::balanceCaption.str(), Global::yuanText(fen / kFenPerYuan));
}

// Whole fen of a typed amount in yuan, what is below a fen dropped: 0.53 gives 53, 12.345 gives 1234.
int toFen(const std::string& yuan) {
    const auto point = yuan.find('.');
    const std::string whole = yuan.substr(0, point);
    std::string cents = point == std::string::npos ? "" : yuan.substr(point + 1);
    cents = (cents + "00").substr(0, 2);
    return std::stoi(whole.empty() ? "0" : whole) * 100 + std::stoi(cents);
}

Label* addOnPlaque(Node* page, std::string_view text, Vec2 position) {
    page->add(makeNineSlice("nameplate.png", kPlaqueSize), position);
    return page->add(makeLabel(text, kBalanceStyle), position);
}

}  // namespace

void PersonalInfoLayer::addMyFund() {
    fundPage = bgSprite->add(Node::create());
    NetworkUtil::getInstance()->getOtherInfoByUid(UserInfo::getInstance()->uid);
}

// Only the user's own record tells the balance.
void PersonalInfoLayer::getMyMoneySuccess(const UserInfo::UserData& record) {
    UserInfo* user = UserInfo::getInstance();
    if (record.uid != user->uid) return getMyMoneyFail();
    if (!fundPage || fundPage->getChildByTag(kBalanceTag)) return;
    user->rewardMoney = record.rewardMoney;
    MySqlite::user()->setTotalRewardMoney(user->rewardMoney);
    addOnPlaque(fundPage, balanceText(user->rewardMoney), {kFundX, kBalanceY})->setTag(kBalanceTag);
    auto* history = MyButton::create(Text::incomeHistory, "surebtn01.png");
    history->setScale(1.2f);
    addButton(fundPage, history, {kFundX, kHistoryY}, [this] { myFundCallback(); });
    cashButton = MyButton::create(Text::withdraw, "surebtn01.png");
    cashButton->setScale(1.2f);
    const float balance = static_cast<float>(user->rewardMoney);
    addButton(fundPage, cashButton, {kFundX, kCashY}, [this, balance] { myCashCallback(balance); });
}

// The stored balance, and a cash-out that can't be used without the server's.
void PersonalInfoLayer::getMyMoneyFail() {
    if (!fundPage || fundPage->getChildByTag(kBalanceTag)) return;
    const double stored = UserInfo::getInstance()->rewardMoney;
    addOnPlaque(fundPage, balanceText(stored), {kFundX, kBalanceY})->setTag(kBalanceTag);
    fundPage->add(makeNineSlice("nameplate.png", kPlaqueSize), {kFundX, kPlainHistoryY});
    auto* history = MyButton::createWithNode(makeLabel(Text::incomeHistory, kBalanceStyle));
    addButton(fundPage, history, {kFundX, kPlainHistoryY}, [this] { myFundCallback(); });
    addOnPlaque(fundPage, Text::withdraw, {kFundX, kPlainCashY});
}

void PersonalInfoLayer::myFundCallback() {
    Global::getWaitTip();
    NetworkUtil::getInstance()->getOrderListByIncomeUid(UserInfo::getInstance()->uid);
}

void PersonalInfoLayer::getFundListSuccess(const std::vector<UserInfo::OrderInfo>& orders) {
    Global::removeWaitTip();
    if (orders.empty()) return Global::showInfo(Text::noIncomeYet);
    showLayer(FundHistoryLayer::create(orders));
}

void PersonalInfoLayer::getFundListFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::incomeFailed);
}

void PersonalInfoLayer::myCashCallback(float balanceFen) {
    showLayer(CashDialog::create([this, balanceFen](const std::string& typed, const std::string& password) {
        funsTask(typed, password, balanceFen);
    }));
}

// The amount must be a number of yuan of at least a fen, and no more than the balance.
void PersonalInfoLayer::funsTask(const std::string& typed, const std::string& password, float balanceFen) {
    const std::string& amount = typed;
    const bool isNumber = Global::regexMatch(amount, AppConstants::kDecimalPattern) ||
                          Global::regexMatch(amount, AppConstants::kWholeNumberPattern);
    if (!isNumber) return Global::showInfo(Text::withdrawalInvalid);
    if (std::stof(amount) > balanceFen / kFenPerYuan) return Global::showInfo(Text::withdrawalTooHigh);
    // Zero is told in whole fen, so that what would be sent as nothing is refused.
    const int fen = toFen(amount);
    if (fen <= 0) return Global::showInfo(Text::withdrawalInvalid);
    if (password.empty()) return Global::showInfo(Text::withdrawalPasswordMissing);
    Global::getWaitTip();
    cashAmount = fen;
    NetworkUtil::getInstance()->fundsTask({.uid = UserInfo::getInstance()->uid,
                                           .money = fen,
                                           .status = 0,
                                           .createTime = Global::getCompleteCurrentTime()},
                                          password);
    if (auto* dialog = findLayer<CashDialog>()) dialog->close();
}

void PersonalInfoLayer::myCashResult(bool ok) {
    Global::removeWaitTip();
    if (!ok) return Global::showInfo(Text::withdrawalFailed);
    UserInfo* user = UserInfo::getInstance();
    // The server has taken the cash out either way; a balance the device could not keep is read again with the page.
    (void)Wallet::apply({.rewardMoney = std::max(0.0, user->rewardMoney - cashAmount), .sendsUserRecord = false});
    if (auto* balance = fundPage ? fundPage->getChildByTag<Label>(kBalanceTag) : nullptr)
        setText(balance, balanceText(user->rewardMoney), kBalanceStyle);
    if (cashButton) cashButton->setEnabled(false);
    Global::showInfo(Text::withdrawalSent);
}
