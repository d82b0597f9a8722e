// What an account can hold. The wallet keeps every balance inside these ranges, and a record that the server sends is
// adopted only inside them: the server keeps what a client sent it, so a record may say anything.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/records/UserData.h"

namespace AccountRange {

// Star coins, diamonds and wheat: far more than a child collects, and far from the end of an int.
inline constexpr int kMostCoins = 99'999'999;
// The upload limit of an author who signed the contract, the highest there is.
inline constexpr int kMostUploads = 100'000;
// VIP time is bought by the month; more years ahead than this was never bought.
inline constexpr int kLongestVipYears = 10;

constexpr bool holdsCoins(std::int64_t balance) {
    return balance >= 0 && balance <= kMostCoins;
}

// Whether `expiry` is a date from which today's VIP time can be read: a real day, no further ahead than can be bought.
bool isVipExpiry(std::string_view expiry, std::string_view today);

// The record as the device adopts it on `today`: a balance outside its range is brought to its nearest end, a VIP time
// that is no date or lies out of reach has ended today, the upload limit is kept within its range, and of the owned
// things only those that can be owned, once each.
Record::UserData adopted(Record::UserData record, std::string_view today);

}  // namespace AccountRange
