// The members of UserInfo that load an account from the user database.
#include "storage/MySqlite.h"

void UserInfo::readVisitorUserData() {
    if (isVisitorDataLoaded) return;
    const auto database = MySqlite::user();
    isVisitorDataLoaded = database->initVisitorUserInfoFromDB(UserRowId::Visitor);
    if (isVisitorDataLoaded) database->sendUserInfoToServer();
}

void UserInfo::readVisitorUserData(const std::string& visitorName) {
    MySqlite::user()->initVisitorDB(visitorName);
    isVisitorDataLoaded = false;
    readVisitorUserData();
}

void UserInfo::readWeixinUserData() {
    MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::WeChat);
}

bool UserInfo::readWeixinUserData(const std::string& weixinUid, const std::string& weixinName) {
    return MySqlite::user()->initWeixinDB(weixinUid, weixinName);
}
