// Orders, purchases and the income that they bring.
#include "server/methods/Methods.h"
#include "server/methods/Users.h"

namespace Server {
namespace {

// The orders that earn their money for someone: a reward, a story, a teacher's talk, a story set.
bool earns(const OrderInfo& order) {
    const bool isEarning = order.type == OrderType::Reward || order.type == OrderType::Story ||
                           order.type == OrderType::Teacher || order.type == OrderType::StorySet;
    return isEarning && !order.incomeUid.empty() && order.incomeUid != order.uid;
}

// Whoever earns from an order gets all of its money, once. Only the server says what an order earned: what the app
// sends of it counts for nothing, and an order that credits is settled.
Reply saveOrder(Store& store, const Call& call) {
    auto order = sentRecord<OrderInfo>(call, "orderInfo", &OrderInfo::orderId, &OrderInfo::uid);
    if (!order || order->money < 0) return Reply::refusal();
    if (store.orders.has(order->orderId)) return Reply::done();
    order->incomeMoney = 0;
    if (earns(*order) && addIncome(store, order->incomeUid, order->money)) {
        order->incomeMoney = order->money;
        order->result = 1;
    }
    store.orders.put(*order);
    return Reply::done();
}

Reply listOrders(Store& store, const Call& call) {
    return json(newestFirst(store.orders.of(call.text("uid"))));
}

Reply listEarnings(Store& store, const Call& call) {
    if (call.text("uid").empty()) return Reply::refusal();
    return json(newestFirst(store.orders.about(call.text("uid"))));
}

Reply saveBoughtStory(Store& store, const Call& call) {
    const auto sale = sentRecord<BuyStoryInfo>(call, "buyInfo", &BuyStoryInfo::storyId, &BuyStoryInfo::buyUid);
    if (sale) store.boughtStories.add(*sale);
    return Reply::doneIf(sale.has_value());
}

Reply saveBoughtGood(Store& store, const Call& call) {
    const auto good = sentRecord<ShopPropInfo>(call, "shopInfo", &ShopPropInfo::uid);
    if (good) store.boughtGoods.add(*good);
    return Reply::doneIf(good.has_value());
}

Reply withdraw(Store& store, const Call& call) {
    const auto withdrawal = sentRecord<FundsInfo>(call, "fundsInfo");
    if (!withdrawal || withdrawal->money <= 0 || !addIncome(store, withdrawal->uid, -withdrawal->money))
        return Reply::refusal();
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
