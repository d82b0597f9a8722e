#include "storage/Wallet.h"

#include <algorithm>
#include <cstdint>

#include "host/Host.h"
#include "model/AccountRange.h"
#include "model/Dates.h"
#include "model/Random.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"

namespace Wallet {
namespace {

// The account as it is once the change is made, counted wide enough that no sum overflows.
struct Balances {
    std::int64_t stars;
    std::int64_t diamonds;
    std::int64_t wheat;
};

Balances after(const Change& change) {
    const UserInfo* user = UserInfo::getInstance();
    return {std::int64_t{user->starNum} + change.stars, std::int64_t{user->diamondNum} + change.diamonds,
            std::int64_t{user->wheatNum} + change.wheat};
}

// Every balance that the change moves stays within what an account can hold; one that is outside it already may still
// move towards it.
bool isInRange(const Change& change, const Balances& balances) {
    const auto holds = [](int amount, std::int64_t balance) {
        return amount == 0 || AccountRange::holdsCoins(balance) ||
               (balance > AccountRange::kMostCoins ? amount < 0 : amount > 0);
    };
    return holds(change.stars, balances.stars) && holds(change.diamonds, balances.diamonds) &&
           holds(change.wheat, balances.wheat);
}

// Each of `ids` once, leaving out what the user has.
std::vector<int> notYetOwned(const std::vector<int>& ids, bool (UserInfo::*isOwned)(int) const) {
    const UserInfo* user = UserInfo::getInstance();
    std::vector<int> fresh;
    for (const int id : ids)
        if (!(user->*isOwned)(id) && std::ranges::find(fresh, id) == fresh.end()) fresh.push_back(id);
    return fresh;
}

// A change that writes nothing, such as a reward, which only the server keeps.
bool writesNothing(const Change& change, const std::vector<int>& owned, const std::vector<int>& shopProps) {
    return change.stars == 0 && change.diamonds == 0 && change.wheat == 0 && !change.rewardMoney &&
           !change.maxUploadStoryNum && !change.maxStoryPage && !change.maxRecordDuration && !change.isVIP &&
           !change.VIPexpireTime && owned.empty() && shopProps.empty() && !change.alsoStore;
}

bool store(const Change& change, const Balances& balances, const std::vector<int>& owned,
           const std::vector<int>& shopProps) {
    if (writesNothing(change, owned, shopProps)) return true;
    const UserInfo* user = UserInfo::getInstance();
    const auto database = MySqlite::user();
    return database->transact([&] {
        if (change.stars != 0 && !database->setStarNum(static_cast<int>(balances.stars))) return false;
        if (change.diamonds != 0 && !database->setDiamondNum(static_cast<int>(balances.diamonds))) return false;
        if (change.wheat != 0 && !database->setWheatNum(static_cast<int>(balances.wheat))) return false;
        if (change.rewardMoney && !database->setTotalRewardMoney(*change.rewardMoney)) return false;
        if (change.maxUploadStoryNum && !database->setMaxUploadStoryNum(*change.maxUploadStoryNum)) return false;
        if (change.maxStoryPage && !database->setMaxStoryPaget(*change.maxStoryPage)) return false;
        if (change.maxRecordDuration && !database->setMaxRecordDuration(*change.maxRecordDuration)) return false;
        if (change.isVIP || change.VIPexpireTime) {
            if (!database->setVIPexpireTime(change.isVIP.value_or(user->isVIP),
                                            change.VIPexpireTime.value_or(user->VIPexpireTime)))
                return false;
        }
        for (const int number : owned)
            if (!database->insertId(user->uid, number)) return false;
        for (const int id : shopProps)
            if (!database->insertShopProp(user->uid, id)) return false;
        return !change.alsoStore || change.alsoStore();
    });
}

void follow(const Change& change, const Balances& balances, const std::vector<int>& owned,
            const std::vector<int>& shopProps) {
    UserInfo* user = UserInfo::getInstance();
    user->starNum = static_cast<int>(balances.stars);
    user->diamondNum = static_cast<int>(balances.diamonds);
    user->wheatNum = static_cast<int>(balances.wheat);
    if (change.rewardMoney) user->rewardMoney = *change.rewardMoney;
    if (change.maxUploadStoryNum) user->maxUploadStoryNum = *change.maxUploadStoryNum;
    if (change.maxStoryPage) user->maxStoryPage = *change.maxStoryPage;
    if (change.maxRecordDuration) user->maxRecordDuration = *change.maxRecordDuration;
    if (change.isVIP) user->isVIP = *change.isVIP;
    if (change.VIPexpireTime) user->VIPexpireTime = *change.VIPexpireTime;
    for (const int number : owned) user->addOwned(number);
    user->ownedShopProps.insert(user->ownedShopProps.end(), shopProps.begin(), shopProps.end());
}

void tellAnalytics(const Report& report) {
    Host& host = Host::get();
    switch (report.kind) {
        case Report::Kind::None: return;
        case Report::Kind::Buy: return host.analyticsBuy(report.item, report.amount, report.price);
        case Report::Kind::Pay:
            return host.analyticsPay(report.cash, report.source, report.item, report.amount, report.price);
        case Report::Kind::PayForCoins: return host.analyticsPay(report.cash, report.source, report.amount);
        case Report::Kind::Bonus: return host.analyticsBonus(report.item, report.amount, report.price, report.source);
    }
}

// A purchase whose things are all the user's already.
bool buysNothingNew(const Change& change, const std::vector<int>& owned, const std::vector<int>& shopProps) {
    const bool spends = change.stars < 0 || change.diamonds < 0 || change.wheat < 0;
    const bool buysThings = !change.owned.empty() || !change.shopProps.empty();
    return spends && buysThings && owned.empty() && shopProps.empty();
}

}  // namespace

UserInfo::OrderInfo newOrder(UserInfo::OrderInfo order) {
    order.orderId = Ids::createRecordId();
    order.uid = UserInfo::getInstance()->uid;
    if (order.time.empty()) order.time = Global::getCompleteCurrentTime();
    return order;
}

UserInfo::OrderInfo newStoryOrder(const UserInfo::StoryInfo& story, OrderType type, int fen, PayType payType,
                                  std::string time) {
    return newOrder({.title = story.storyName,
                     .detail = story.name,
                     .count = 1,
                     .money = fen,
                     .time = std::move(time),
                     .type = type,
                     .incomeUid = story.uid,
                     .payType = payType});
}

bool canAfford(const Change& change) {
    const Balances balances = after(change);
    return (change.stars >= 0 || balances.stars >= 0) && (change.diamonds >= 0 || balances.diamonds >= 0) &&
           (change.wheat >= 0 || balances.wheat >= 0);
}

bool apply(const Change& change) {
    NetworkUtil* network = NetworkUtil::getInstance();
    const Balances balances = after(change);
    const auto owned = notYetOwned(change.owned, &UserInfo::isOwned);
    const auto shopProps = notYetOwned(change.shopProps, &UserInfo::isShopPropOwn);
    const bool isStored = canAfford(change) && isInRange(change, balances) &&
                          !buysNothingNew(change, owned, shopProps) && store(change, balances, owned, shopProps);
    if (!isStored) {
        // Money that has gone must still be known to the server, which settles it.
        if (change.isPaid && change.order) network->saveOrder(*change.order);
        if (change.isPaid) tellAnalytics(change.report);
        return false;
    }

    follow(change, balances, owned, shopProps);
    const auto sendOrder = [&](OrderSent when) {
        if (change.order && change.orderSent == when) network->saveOrder(*change.order);
    };
    sendOrder(OrderSent::First);
    if (change.alsoSend) change.alsoSend();
    sendOrder(OrderSent::BeforeUserRecord);
    if (change.sendsUserRecord) MySqlite::user()->sendUserInfoToServer();
    sendOrder(OrderSent::Last);
    showBalances();
    tellAnalytics(change.report);
    return true;
}

}  // namespace Wallet
