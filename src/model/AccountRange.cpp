/*
 * Brings a record within what an account can hold. adopted works on its own copy: it clamps the
 * numbers, replaces an unusable VIP date and filters the owned things.
 */
#include "model/AccountRange.h"

#include <algorithm>

#include "model/Dates.h"

namespace AccountRange {
namespace {

constexpr int kMonths = 12;

bool isRealDay(const Global::DateTime& date) {
    constexpr int kDays[kMonths] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return date.year >= 1970 && date.month >= 1 && date.month <= kMonths && date.day >= 1 &&
           date.day <= kDays[date.month - 1];
}

}  // namespace

bool isVipExpiry(std::string_view expiry, std::string_view today) {
    const auto date = Global::parseDateTime(expiry);
    const auto now = Global::parseDateTime(today);
    if (!isRealDay(date)) return false;
    // Whole months are compared and the day is left out: from 2024-11, 2034-11 is 120 ahead and
    // passes, 2034-12 is 121 and fails. A past date gives a negative count and passes, so an
    // expired time is kept as it stands.
    const int monthsAhead = (date.year - now.year) * kMonths + (date.month - now.month);
    return monthsAhead <= kLongestVipYears * kMonths;
}

Record::UserData adopted(Record::UserData record, std::string_view today) {
    for (int* balance : {&record.starNum, &record.diamondNum, &record.wheatNum})
        *balance = std::clamp(*balance, 0, kMostCoins);
    record.maxUploadStoryNum = std::clamp(record.maxUploadStoryNum, 0, kMostUploads);
    if (!isVipExpiry(record.VIPexpireTime, today)) {
        record.isVIP = 0;
        record.VIPexpireTime = std::string(today);
    }
    std::vector<int> owned;
    // The first of each number stays, in the order received: 3, 0, 3, 1 becomes 3, 1.
    for (const int number : record.propList)
        if (number >= 1 && std::ranges::find(owned, number) == owned.end()) owned.push_back(number);
    record.propList = std::move(owned);
    return record;
}

}  // namespace AccountRange
