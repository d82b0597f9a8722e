// Orders, purchases and the income that they bring.
#include <cstdint>

#include "server/methods/CashPasswords.h"
#include "server/methods/Methods.h"
#include "server/methods/Purchases.h"
#include "server/methods/Rewards.h"
#include "server/methods/Users.h"

namespace Server {
namespace {

// The orders that earn their money for someone: a reward, a story, a teacher's talk, a story set.
bool isEarningKind(OrderType type) {
    return type == OrderType::Reward || type == OrderType::Story || type == OrderType::Teacher ||
           type == OrderType::StorySet;
}

// What the server itself knows an earning order must cost. The order names no story, only its author and title, so
// a story or set of that author with that title and price will do.
bool isKnownPrice(Store& store, const OrderInfo& order) {
    switch (order.type) {
        case OrderType::Reward:
            return order.money % kFenPerYuan == 0 && order.money >= kLeastRewardYuan * kFenPerYuan &&
                   order.money <= kMostRewardYuan * kFenPerYuan && store.users.has(order.incomeUid);
        case OrderType::Teacher: {
            const auto teacher = store.users.find(order.incomeUid);
            return teacher && isTeacher(*teacher) && teacher->price > 0 &&
                   std::int64_t{teacher->price} * kFenPerYuan == order.money;
        }
        case OrderType::Story:
        case OrderType::StorySet:
            return std::ranges::any_of(store.stories.of(order.incomeUid), [&](const StoryInfo& story) {
                return story.price > 0 && std::int64_t{story.price} * kFenPerYuan == order.money &&
                       story.storyName == order.title;
            });
        default: return false;
    }
}

// Whoever earns from an order gets all of its money, once. Only the server says what an order earned: what the app
// sends of it counts for nothing, and an order that credits is settled. An order of an earning kind whose amount the
// server can't confirm is refused, and so is one without an amount.
Reply saveOrder(Store& store, const Call& call) {
    auto order = sentRecord<OrderInfo>(call, "orderInfo", &OrderInfo::orderId, &OrderInfo::uid);
    if (!order || order->money <= 0) return Reply::refusal();
    if (store.orders.has(order->orderId)) return Reply::done();
    order->incomeMoney = 0;
    order->result = 0;
    const bool paysSomeoneElse = !order->incomeUid.empty() && order->incomeUid != order->uid;
    if (isEarningKind(order->type) && paysSomeoneElse) {
        if (!isKnownPrice(store, *order) || !addIncome(store, order->incomeUid, order->money)) return Reply::refusal();
        order->incomeMoney = order->money;
        order->result = 1;
    }
    store.orders.put(*order);
    if (order->type == OrderType::Reward && order->result == 1) pairRewardOrder(store, *order);
    settlePurchases(store, order->uid);
    return Reply::done();
}

Reply listOrders(Store& store, const Call& call) {
    return json(newestFirst(store.orders.of(call.text("uid"))));
}

Reply listEarnings(Store& store, const Call& call) {
    if (call.text("uid").empty()) return Reply::refusal();
    return json(newestFirst(store.orders.about(call.text("uid"))));
}

// The record is kept either way; a priced story's waits for its order before the buyer has it.
Reply saveBoughtStory(Store& store, const Call& call) {
    const auto sale = sentRecord<BuyStoryInfo>(call, "buyInfo", &BuyStoryInfo::storyId, &BuyStoryInfo::buyUid);
    if (!sale) return Reply::refusal();
    takePurchase(store, *sale);
    return Reply::done();
}

Reply saveBoughtGood(Store& store, const Call& call) {
    const auto good = sentRecord<ShopPropInfo>(call, "shopInfo", &ShopPropInfo::uid);
    if (!good || good->shopPropId < 0 || !store.goods.has(std::to_string(good->shopPropId))) return Reply::refusal();
    store.boughtGoods.add(*good);
    settlePurchases(store, good->uid);
    return Reply::done();
}

// Only with the cash-out password that the author's contract set, checked against the hash that the server keeps.
bool isCashPassword(Store& store, const std::string& uid, std::string_view password) {
    const auto user = findUser(store, uid);
    return user && !password.empty() && CashPasswords::verify(password, user->cashPassword);
}

Reply withdraw(Store& store, const Call& call) {
    const auto withdrawal = sentRecord<FundsInfo>(call, "fundsInfo");
    if (!withdrawal || withdrawal->money <= 0 || !isCashPassword(store, withdrawal->uid, call.text("cashPassword")))
        return Reply::refusal();
    if (!addIncome(store, withdrawal->uid, -withdrawal->money)) return Reply::refusal();
    store.withdrawals.put(*withdrawal);
    return Reply::done();
}

// The income is the server's: only orders add to it. No screen of the app sends this, and anyone could otherwise
// make money out of nothing and withdraw it.
Reply refuseIncomeChange(Store&, const Call&) {
    return Reply::refusal();
}

constexpr Method kMethods[] = {
    {Service::Story, "order", saveOrder},
    {Service::Story, "getOrder", listOrders},
    {Service::Story, "getOrderByIncomeUid", listEarnings},
    {Service::Story, "buyStory", saveBoughtStory},
    {Service::Story, "getBuyStory", listOfUser<&Store::boughtStories>},
    {Service::Story, "getPropList", listAll<&Store::goods>},
    {Service::Story, "saveShopProp", saveBoughtGood},
    {Service::Story, "getShopPropByUid", listOfUser<&Store::boughtGoods>},
    {Service::Story, "fundsTask", withdraw},
    {Service::User, "changeMoney", refuseIncomeChange},
};

}  // namespace

std::span<const Method> shopMethods() {
    return kMethods;
}

}  // namespace Server
