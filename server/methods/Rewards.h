// A reward is told twice: by its order, which carries the money, and by its record, which names the story. They
// arrive in either order, and only the two together count, once for each order.
#pragma once

#include "server/store/Store.h"

namespace Server {

inline constexpr int kFenPerYuan = 100;
// What the app's reward dialog lets a child type: one or two digits, and not 0.
inline constexpr int kLeastRewardYuan = 1;
inline constexpr int kMostRewardYuan = 99;

// A reward order that has credited its author. Counts the record that waits for it, or else waits for its record.
void pairRewardOrder(Store& store, const OrderInfo& order);

// A reward's record, whose story and author the server has confirmed. Counts it if its order has come, or else keeps it
// waiting for its order.
void pairRewardRecord(Store& store, const RewardInfo& reward);

}  // namespace Server
