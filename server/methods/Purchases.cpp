#include "server/methods/Purchases.h"

#include <algorithm>
#include <cstdint>

#include "model/Strings.h"
#include "server/methods/Rewards.h"

namespace Server {
namespace {

bool isFree(const StoryInfo& story) {
    return story.price <= 0;
}

// An order of the buyer for exactly this story's or set's price to its author, that paid for nothing else yet.
std::optional<std::string> unusedOrder(Store& store, const StoryInfo& story, const std::string& buyer) {
    for (const auto& order : store.orders.of(buyer)) {
        const bool isForStory = order.type == OrderType::Story || order.type == OrderType::StorySet;
        if (isForStory && order.result == 1 && order.incomeUid == story.uid &&
            order.money == std::int64_t{story.price} * kFenPerYuan && store.usedOrders.of(order.orderId).empty())
            return order.orderId;
    }
    return std::nullopt;
}

// A set that the buyer has, or a good of the shop, lists the story.
bool comesWithSomethingBought(Store& store, const BuyStoryInfo& sale) {
    for (const auto& bought : store.boughtStories.of(sale.buyUid)) {
        const auto set = store.stories.find(bought.storyId);
        if (set && std::ranges::count(Global::strSeparateToVector(set->storyInfo, ","), sale.storyId) > 0) return true;
    }
    for (const auto& owned : store.boughtGoods.of(sale.buyUid)) {
        const auto good = store.goods.find(std::to_string(owned.shopPropId));
        if (!good) continue;
        for (const auto& piece : Global::strSeparateToVector(good->info, "/")) {
            if (piece.substr(0, piece.find(',')) == sale.storyId) return true;
        }
    }
    return false;
}

// True when the purchase is the buyer's now.
bool grant(Store& store, const BuyStoryInfo& sale) {
    const auto story = store.stories.find(sale.storyId);
    if (!story || isFree(*story) || comesWithSomethingBought(store, sale)) {
        store.boughtStories.add(sale);
        return true;
    }
    const auto order = unusedOrder(store, *story, sale.buyUid);
    if (!order) return false;
    store.usedOrders.add(*order, sale.storyId);
    store.boughtStories.add(sale);
    return true;
}

}  // namespace

void takePurchase(Store& store, BuyStoryInfo sale) {
    if (store.boughtStories.has(store.boughtStories.keysOf(sale).id)) return;
    if (const auto story = store.stories.find(sale.storyId)) sale.uid = story->uid;
    if (!grant(store, sale)) store.waitingPurchases.add(sale.buyUid, Wire::toJson(sale));
}

void settlePurchases(Store& store, const std::string& buyer) {
    // A set that is granted may grant its stories in turn.
    for (bool hasGranted = true; hasGranted;) {
        hasGranted = false;
        for (const auto& waiting : store.waitingPurchases.of(buyer)) {
            const auto sale = Wire::parseRecord<BuyStoryInfo>(waiting);
            if (sale && !grant(store, *sale)) continue;
            store.waitingPurchases.remove(buyer, waiting);
            hasGranted = true;
        }
    }
}

}  // namespace Server
