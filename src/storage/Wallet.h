// The one place where the signed-in user's money and possessions change: star coins, diamonds, wheat, the income, the
// limits, the owned things and VIP time. A change is written in one transaction together with whatever the caller
// stores beside it; only then does UserInfo follow, the server hear of it, the hub's counters refresh and the analytics
// hear of it. When the write fails nothing has changed, on disk or in memory, and the caller shows its toast.
//
//     const bool isBought = Wallet::apply({.stars = -price,
//                                          .owned = {propListId(PropListId::ReadStory, book.readId)},
//                                          .order = Wallet::newOrder({.title = book.title, ...}),
//                                          .orderSent = Wallet::OrderSent::BeforeUserRecord});
//     if (!isBought) return Global::showInfo(Text::paymentFailed);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/UserInfo.h"

namespace Wallet {

// What the analytics hear of a change, in the host's terms.
struct Report {
    // PayForCoins: money paid for `amount` coins.
    enum class Kind { None, Buy, Pay, PayForCoins, Bonus };
    Kind kind = Kind::None;
    std::string item;
    int amount = 1;
    double price = 0;  // In coins, or in hundredths of a yuan.
    double cash = 0;   // For Pay: the money paid, in hundredths of a yuan.
    int source = 0;    // For Pay, the channel; for Bonus, where it came from.
};

// When a change's order goes to the server, beside the requests of its own rows (`alsoSend`) and the user record, as
// the protocol sends each kind.
enum class OrderSent {
    First,             // Before the rows and the user record.
    BeforeUserRecord,  // After the rows, before the user record.
    Last,              // After both.
};

struct Change {
    // Added to the balances; a negative number spends. A balance that would fall below 0, or rise past what an account
    // can hold (AccountRange), refuses the whole change.
    int stars = 0;
    int diamonds = 0;
    int wheat = 0;
    // New values of the limits, where they change.
    std::optional<int> maxUploadStoryNum;
    std::optional<int> maxStoryPage;
    std::optional<int> maxRecordDuration;
    // The income's balance, in fen, as the server keeps it, where a withdrawal has lowered it there.
    std::optional<double> rewardMoney;
    // VIP: the state and its expiry, as stored.
    std::optional<int> isVIP;
    std::optional<std::string> VIPexpireTime;
    // Things that become the user's, as PropListId numbers, and shop props by their shop id. What is owned already is
    // skipped; a change that spends and would bring nothing new is refused, so that nothing is paid for twice.
    std::vector<int> owned;
    std::vector<int> shopProps;
    // More rows written in the same transaction: the change is kept only when this returns true too.
    std::function<bool()> alsoStore;
    // Tells the server of those rows, once they are stored, before the order and the user record.
    std::function<void()> alsoSend;
    // The order that goes with the change, from newOrder, sent once it is stored.
    std::optional<UserInfo::OrderInfo> order;
    OrderSent orderSent = OrderSent::Last;
    // A payment in money has happened already: its order must reach the server, and the analytics hear of it, even
    // when the device can't store the change; apply then still reports the failure.
    bool isPaid = false;
    // False where the caller sends the user record itself, as part of a larger push.
    bool sendsUserRecord = true;
    Report report;
};

// The order of something that the signed-in user pays for: `order` says what, for how much and how it was paid; this
// gives it a new id, the payer and, unless it has one, the time of now.
UserInfo::OrderInfo newOrder(UserInfo::OrderInfo order);
// The order of one story, set or reward that earns the story's author `fen`.
UserInfo::OrderInfo newStoryOrder(const UserInfo::StoryInfo& story, OrderType type, int fen, PayType payType,
                                  std::string time);

// Whether the user's balances cover the change's spending.
bool canAfford(const Change& change);

// Stores the change and then shows it. False when it could not be stored, can't be afforded or would buy nothing new:
// then nothing has changed, and only a paid order is sent.
[[nodiscard]] bool apply(const Change& change);

// After a change: the hub's counters show the balances again. Defined in routing/, which knows the hub.
void showBalances();

}  // namespace Wallet
