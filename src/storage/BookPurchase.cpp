#include "storage/BookPurchase.h"

#include "host/Host.h"
#include "model/Dates.h"
#include "model/Text.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"

namespace {

// Orders and analytics count in hundredths, of coins as of yuan.
constexpr int kHundredths = 100;

void report(const Record::ReadStoryInfo& book, int price, PayType channel) {
    const bool isMoney = book.coinType == CoinType::Money;
    const int amount = price * kHundredths;
    NetworkUtil::getInstance()->saveOrder({.orderId = MySqlite::createCrowdfundingId(),
                                           .uid = UserInfo::getInstance()->uid,
                                           .desc1 = book.title,
                                           .desc2 = std::to_string(toInt(book.coinType)),
                                           .count = 1,
                                           .money = amount,
                                           .time = Global::getCompleteCurrentTime(),
                                           .type = OrderType::BookOrProp,
                                           .payType = isMoney ? channel : PayType::Coins});
    const std::string item = fmt::format("{}:{}", Text::analyticsBook, book.title);
    if (isMoney)
        Host::get().analyticsPay(amount, toInt(channel), item, 1, amount);
    else
        Host::get().analyticsBuy(item, 1, amount);
}

}  // namespace

bool buyBook(const Record::ReadStoryInfo& book, int price, PayType channel) {
    auto* user = UserInfo::getInstance();
    const int stars = user->starNum - (book.coinType == CoinType::Star ? price : 0);
    const int diamonds = user->diamondNum - (book.coinType == CoinType::Diamond ? price : 0);

    const auto database = MySqlite::user();
    const bool isStored = database->transact([&] {
        return (user->isReadStoryOwn(book.readId) || database->insertReadStory(book.readId)) &&
               database->setStarNum(stars) && database->setDiamondNum(diamonds);
    });
    // Money has gone already, so its order must reach the server in any case.
    if (!isStored && book.coinType != CoinType::Money) return false;

    user->starNum = stars;
    user->diamondNum = diamonds;
    user->addOwned(propListId(PropListId::ReadStory, book.readId));
    report(book, price, channel);
    database->sendUserInfoToServer();
    return true;
}
