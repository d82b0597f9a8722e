// Whole accounts: one row for each way of signing in.
#include "model/AccountRange.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table users(Connection& connection) {
    return {connection, AppConstants::kUserTable};
}

Table owned(Connection& connection) {
    return {connection, AppConstants::kUserPropsTable};
}

constexpr int kCharged = 1;

Filter byRow(UserRowId row) {
    return where("id = ?", row);
}

Record::Account newUser(const std::string& uid, const std::string& name) {
    return {
        .uid = uid,
        .name = name,
        .VIPexpireTime = Global::getCurrentTimeHorizontal(),
        .level = 1,
        .starNum = 100,
        .diamondNum = 10,
        .maxRecordDuration = 600,
        .maxStoryPage = 2,
        .maxUploadStoryNum = 20,
    };
}

Columns rowOf(Record::Account account, UserRowId row) {
    account.id = row;
    account.rewardMoney = roundedMoney(account.rewardMoney);
    return columnsOf(account);
}

// The row goes by its id, so the account takes the place of another one that signed in the same way.
// The login paths end their insert's line differently.
bool store(Connection& connection, const char* method, std::string_view insertLabel, const Record::Account& account,
           UserRowId row) {
    const auto table = users(connection);
    if (table.has({method, "select"}, byRow(row)))
        return table.update({method, "update", ", sql"}, rowOf(account, row), byRow(row));
    return table.insert({method, "insert data", insertLabel}, rowOf(account, row));
}

bool load(Connection& connection, const char* method, const Filter& filter) {
    auto& user = *UserInfo::getInstance();
    auto rows = users(connection).records<Record::Account>(method, filter);
    if (!connection.isOpen()) return false;
    if (!rows.empty()) {
        rows.back().id = user.id;
        static_cast<Record::Account&>(user) = rows.back();
    }

    user.clearList();
    for (const int number : owned(connection).values<int>({method, {}, {}, ","}, "propId", where("uid = ?", user.uid)))
        user.addOwned(number);
    if (!connection.isOpen()) return false;
    // The shop props bought on this device, and those that the server listed at sign-in.
    user.ownedShopProps = Table(connection, AppConstants::kShopPropsTable)
                              .values<int>({method, {}, {}, ","}, "shopPropId", where("uid = ?", user.uid));
    if (!connection.isOpen()) return false;

    const auto catalogue = MySqlite::catalogue();
    user.chargedItems = catalogue->getItemIdListByCharge(kCharged);
    user.chargedStoryBgs = catalogue->getStoryBgIdListByCharge(kCharged);
    return !rows.empty();
}

bool signUp(Connection& connection, const char* method, const Record::Account& account, UserRowId row) {
    auto& database = *MySqlite::getInstance();
    // When the server has lost an account that the device still holds, the device's copy is the one to keep.
    const bool isStored = users(connection).has({method, "select"}, where("id = ? AND uid = ?", row, account.uid));
    if (!isStored && !store(connection, method, ", sql:", account, row)) return false;
    if (!database.initVisitorUserInfoFromDB(row)) return false;
    database.sendUserInfoToServer();
    return true;
}

// The server never sends the cash password back: a record without it keeps the one that the device holds for the user.
// The record is adopted only within what an account can hold.
bool signIn(Connection& connection, const char* method, const UserInfo::UserData& sent, UserRowId row) {
    auto& database = *MySqlite::getInstance();
    const auto record = AccountRange::adopted(sent, Global::getCurrentTimeHorizontal());
    Record::Account account = record;
    if (account.cashPassword.empty())
        account.cashPassword = lastOf(
            users(connection)
                .values<std::string>({method, "select"}, "cashPassword", where("id = ? AND uid = ?", row, record.uid)));
    const bool isStored = connection.transact([&] {
        return store(connection, method, ", sql :", account, row) &&
               owned(connection).remove({method, "delete data", ", sql:"}, where("uid = ?", record.uid)) &&
               std::ranges::all_of(record.propList, [&](int number) { return database.insertId(record.uid, number); });
    });
    return isStored && database.initVisitorUserInfoFromDB(row);
}

}  // namespace

bool MySqlite::isVisitorFirstLanding() {
    return !users(user_).has({__func__, "select"}, byRow(UserRowId::Visitor)) && user_.isOpen();
}

bool MySqlite::isWeixinRecordLocal() {
    return users(user_).has({__func__, "select"}, byRow(UserRowId::WeChat));
}

bool MySqlite::isGameCenterRecordLocal() {
    return users(user_).has({__func__, "select"}, byRow(UserRowId::Account));
}

std::string MySqlite::getUid(UserRowId row) {
    return lastOf(users(user_).values<std::string>(__func__, "uid", byRow(row)));
}

bool MySqlite::initVisitorDB(const std::string& name) {
    return users(user_).insert({__func__, "insert data", ", sql:"},
                               rowOf(newUser(createVisitorUid(), name), UserRowId::Visitor));
}

bool MySqlite::initWeixinDB(const std::string& uid, const std::string& name) {
    return signUp(user_, __func__, newUser(uid, name), UserRowId::WeChat);
}

bool MySqlite::initGameCenterDB(const std::string& uid, const std::string& name) {
    return signUp(user_, __func__, newUser(uid, name), UserRowId::Account);
}

bool MySqlite::updateDB(const UserInfo::UserData& record) {
    return signIn(user_, __func__, record, UserRowId::WeChat);
}

bool MySqlite::updateGameCenterDB(const UserInfo::UserData& record) {
    return signIn(user_, __func__, record, UserRowId::Account);
}

bool MySqlite::initVisitorUserInfoFromDB(UserRowId row) {
    return load(user_, __func__, byRow(row));
}

bool MySqlite::initWeixinUserInfoFromDB(const std::string& uid) {
    return load(user_, __func__, where("uid = ?", uid));
}
