// The days on which users have signed in.
#include <fmt/format.h>

#include "model/AppConstants.h"
#include "model/Dates.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table signIns(Connection& connection) {
    return {connection, AppConstants::kSignInTable};
}

// The day is compared for equality, so it must be written exactly as it was stored.
Filter onDay(const std::string& uid, const std::string& day) {
    return where("uid = ? AND signInTime = ?", uid, day);
}

}  // namespace

bool MySqlite::insertSignInInfo(const UserInfo::SignInInfo& signIn) {
    return signIns(user_).insert({__func__, "insert signInInfo"}, columnsOf(signIn));
}

bool MySqlite::isSomeDaySignIn(const std::string& uid, const std::string& day) {
    return signIns(user_).has(__func__, onDay(uid, day));
}

bool MySqlite::isTodaySignIn(const std::string& uid) {
    const auto today = Global::currentDateTime();
    // The numbers are not padded: 5 March 2024 becomes "2024-3-5", and a row stored as
    // "2024-03-05" would not be found.
    return signIns(user_).has(__func__, onDay(uid, fmt::format("{}-{}-{}", today.year, today.month, today.day)));
}

std::vector<std::string> MySqlite::getSignInTimeByMonth(const std::string& uid, int month, int year) {
    // The hyphen after the month keeps January apart from October to December: "2024-1-%" matches
    // "2024-1-9" but not "2024-10-9".
    const auto filter = where("uid = ? AND signInTime LIKE ?", uid, fmt::format("{}-{}-%", year, month));
    return signIns(user_).values<std::string>(__func__, "signInTime", filter);
}
