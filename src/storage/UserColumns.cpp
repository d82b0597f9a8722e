// Single columns of the signed-in user's row.
#include "model/AppConstants.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table users(Connection& connection) {
    return {connection, AppConstants::kUserTable};
}

// The uid is read anew for each statement, so a setter writes to the row of whoever is signed in
// at that moment.
Filter signedInUser() {
    return where("uid = ?", UserInfo::getInstance()->uid);
}

// Changes the database only, not the UserInfo in memory, which the caller has to keep in step.
// True means that the statement ran, even if it matched no row.
bool setColumn(Connection& connection, Caller caller, std::string_view column, const SqlValue& value) {
    return users(connection).set(caller, column, value, signedInUser());
}

}  // namespace

bool MySqlite::setCardId(const std::string& cardId) {
    return setColumn(user_, __func__, "cardId", cardId);
}

bool MySqlite::setCardName(const std::string& cardName) {
    return setColumn(user_, __func__, "cardName", cardName);
}

bool MySqlite::setBirthday(const std::string& birthday) {
    return setColumn(user_, __func__, "birthday", birthday);
}

bool MySqlite::setPhone(const std::string& phone) {
    return setColumn(user_, __func__, "phone", phone);
}

bool MySqlite::setEmail(const std::string& email) {
    return setColumn(user_, __func__, "email", email);
}

bool MySqlite::setAddress(const std::string& address) {
    return setColumn(user_, __func__, "address", address);
}

// The log says "update password" here, instead of the usual "update cashPassword" made from the
// column's name.
bool MySqlite::setCashPassword(const std::string& password) {
    return setColumn(user_, {__func__, "update password"}, "cashPassword", password);
}

bool MySqlite::setLevel(int level) {
    return setColumn(user_, __func__, "level", level);
}

// Stores the count as given rather than adding to it, so the caller passes the new total.
bool MySqlite::setStarNum(int count) {
    return setColumn(user_, {__func__, "update star"}, "starNum", count);
}

bool MySqlite::setDiamondNum(int count) {
    return setColumn(user_, {__func__, "update diamond"}, "diamondNum", count);
}

// saveNewStory calls this inside its transaction with storyNum + 1, and raises the count in memory
// only after the save has succeeded. With 4 stories, 5 goes to the database first, and a save that
// fails leaves the 4 in memory.
bool MySqlite::setStoryNum(int count) {
    return setColumn(user_, __func__, "storyNum", count);
}

bool MySqlite::setUploadStoryNum(int count) {
    return setColumn(user_, __func__, "uploadStoryNum", count);
}

bool MySqlite::setIsCheck(int isCheck) {
    return setColumn(user_, __func__, "isCheck", isCheck);
}

// Leaves VIPexpireTime as it is; setVIPexpireTime writes the two together.
bool MySqlite::setIsVIP(int isVIP) {
    return setColumn(user_, __func__, "isVIP", isVIP);
}

bool MySqlite::setHaveAd(int haveAd) {
    return setColumn(user_, __func__, "haveAD", haveAd);
}

bool MySqlite::setOnline(int online) {
    return setColumn(user_, __func__, "online", online);
}

// The status and the time of signing are written by separate statements. Where both must change or
// neither, the two calls belong in one transact.
bool MySqlite::setSignStatus(int status) {
    return setColumn(user_, __func__, "signStatus", status);
}

bool MySqlite::setSignTime(const std::string& time) {
    return setColumn(user_, __func__, "signTime", time);
}

bool MySqlite::setIsBlackUser(int isBlackUser) {
    return setColumn(user_, __func__, "isBlackUser", isBlackUser);
}

bool MySqlite::setIsInviteTeacher(InviteState state) {
    return setColumn(user_, __func__, "isInviteTeacher", state);
}

bool MySqlite::setWaitCount(int count) {
    return setColumn(user_, __func__, "waitCount", count);
}

bool MySqlite::setMaxRecordDuration(int seconds) {
    return setColumn(user_, __func__, "maxRecordDuration", seconds);
}

// The column is maxStoryPage, which differs from the method's own spelling, so a search has to
// look for both.
bool MySqlite::setMaxStoryPaget(int pages) {
    return setColumn(user_, __func__, "maxStoryPage", pages);
}

bool MySqlite::setMaxUploadStoryNum(int count) {
    return setColumn(user_, __func__, "maxUploadStoryNum", count);
}

bool MySqlite::setGiftStarNum(int count) {
    return setColumn(user_, __func__, "giftStarNum", count);
}

bool MySqlite::setGiftDiamondNum(int count) {
    return setColumn(user_, __func__, "giftDiamondNum", count);
}

bool MySqlite::setBuyGiftNum(int count) {
    return setColumn(user_, __func__, "buyGiftNum", count);
}

bool MySqlite::setBuyGiftTime(const std::string& time) {
    return setColumn(user_, __func__, "buyGiftTime", time);
}

bool MySqlite::setRealname(const std::string& name) {
    return setColumn(user_, __func__, "realname", name);
}

bool MySqlite::setIdentifyId(const std::string& identifyId) {
    return setColumn(user_, __func__, "identifyId", identifyId);
}

bool MySqlite::setSecondName(const std::string& name) {
    return setColumn(user_, __func__, "secondName", name);
}

bool MySqlite::setShowName(int showName) {
    return setColumn(user_, __func__, "showName", showName);
}

bool MySqlite::setWheatNum(int count) {
    return setColumn(user_, __func__, "wheatNum", count);
}

// A single UPDATE changes both columns, so the flag cannot be stored without its time. A failure
// is logged as "update VIPexpireTime", after the last column.
bool MySqlite::setVIPexpireTime(int isVIP, const std::string& time) {
    return users(user_).update(__func__, {{"isVIP", isVIP}, {"VIPexpireTime", time}}, signedInUser());
}

// Rounds before storing, so 12.3456789 is kept as 12.345679 and the tiny errors of adding doubles
// do not pile up in the row.
bool MySqlite::setTotalRewardMoney(double money) {
    return setColumn(user_, __func__, "rewardMoney", roundedMoney(money));
}
