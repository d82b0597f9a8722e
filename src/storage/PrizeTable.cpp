// The prizes and notices that have reached the signed-in user.
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table prizes(Connection& connection) {
    return {connection, AppConstants::kPrizeTable};
}

using Prize = UserInfo::PrizeInfo;

// The record's fields. The table calls the id differently and has no description.
constexpr char kFields[] = "prizeId, type, '', startTime, endTime, rate, promptly, propType, isGet";

// The uid is part of the filter so that setPrizeGet changes the signed-in user's row and not
// another user's row for the same prize.
Filter byId(int prizeId) {
    return where("uid = ? AND prizeId = ?", UserInfo::getInstance()->uid, prizeId);
}

// The "?" in `condition` stands for the present time.
Filter asOfNow(const std::string& condition) {
    // AND binds tighter than OR, so without the parentheses a condition with OR would also match
    // rows of other users. Values are bound in order, uid first, so the condition must hold
    // exactly one "?".
    return where("uid = ? AND (" + condition + ")", UserInfo::getInstance()->uid, Global::getCompleteCurrentTime());
}

}  // namespace

bool MySqlite::insertPrizeInfo(const UserInfo::PrizeInfo& prize) {
    // Columns are named after the record's fields, so id is dropped here and added again below as
    // prizeId.
    auto columns = without(columnsOf(prize), {"id", "prizeDesc"});
    columns.push_back({"uid", UserInfo::getInstance()->uid});
    columns.push_back({"prizeId", prize.id});
    return prizes(user_).insert({__func__, "insert"}, columns);
}

bool MySqlite::havePrize(int prizeId) {
    return prizes(user_).has(__func__, byId(prizeId));
}

std::vector<UserInfo::PrizeInfo> MySqlite::getAllReadPrizeInfo() {
    // Negative ids are returned whatever their end time, positive ones up to and including it, and
    // id 0 not at all.
    return prizes(user_).records<Prize>(__func__, asOfNow("prizeId < 0 OR (prizeId > 0 AND endTime >= ?)"), kFields);
}

bool MySqlite::setPrizeGet(int prizeId, int isGet) {
    return prizes(user_).set(__func__, "isGet", isGet, byId(prizeId));
}

UserInfo::PrizeInfo MySqlite::getPrizeInfo(int prizeId) {
    auto prize = lastOf(prizes(user_).records<Prize>(__func__, byId(prizeId), kFields));
    // A matching row already carries this id, so the assignment matters only for a record that
    // came from no row.
    prize.id = prizeId;
    return prize;
}

bool MySqlite::deleteAllTimePrizeInfo() {
    // The strict comparison mirrors getAllReadPrizeInfo: a prize that ends exactly now is still
    // listed and not yet deleted. Rows with negative ids stay.
    return prizes(user_).remove(__func__, asOfNow("prizeId > 0 AND endTime < ?"));
}
