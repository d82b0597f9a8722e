/*
 * Matches the two halves of a reward by a key of giver, author and amount in fen. Two tables
 * mirror each other: the half that comes first is stored under the key, and the second takes one
 * entry out and counts the reward. Taking only one keeps two equal rewards apart, so each needs
 * its own order.
 */
#include "server/methods/Rewards.h"

#include <cmath>
#include <limits>

namespace Server {
namespace {

// What an order and a record of the same reward have in common: who gave how much to whom.
std::string pairingOf(std::string_view giver, std::string_view author, long long fen) {
    return pairId(giver, pairId(author, fen));
}

void count(Store& store, const RewardInfo& reward) {
    store.rewards.put(reward);
    store.stories.change(reward.storyId, [&](StoryInfo& story) {
        // At the int limit the count stays put instead of overflowing, while the money is still
        // added.
        if (story.rewardTimes < std::numeric_limits<int>::max()) ++story.rewardTimes;
        story.rewardMoney += reward.rewardMoney;
    });
}

}  // namespace

void pairRewardOrder(Store& store, const OrderInfo& order) {
    const auto pairing = pairingOf(order.uid, order.incomeUid, order.money);
    const auto waiting = store.waitingRewards.of(pairing);
    if (waiting.empty()) return store.rewardOrders.add(pairing, order.orderId);
    store.waitingRewards.remove(pairing, waiting.front());
    if (const auto reward = Wire::parseRecord<RewardInfo>(waiting.front())) count(store, *reward);
}

void pairRewardRecord(Store& store, const RewardInfo& reward) {
    // The record is in yuan and the order in fen, so 5 yuan becomes 500 to give the same key.
    const auto pairing = pairingOf(reward.rewardUid, reward.uid, std::llround(reward.rewardMoney * kFenPerYuan));
    const auto orders = store.rewardOrders.of(pairing);
    if (orders.empty()) return store.waitingRewards.add(pairing, Wire::toJson(reward));
    store.rewardOrders.remove(pairing, orders.front());
    count(store, reward);
}

}  // namespace Server
