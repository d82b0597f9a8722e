// Signing in, and user records in both directions.
#include "model/Cipher.h"
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"

void NetworkUtil::wxCallBack(const std::string& uid, const std::string& name, const std::string& headUrl) {
    if (!headUrl.empty()) Request::get("getWXHead", headUrl);
    checkUser(uid, name);
}

void NetworkUtil::checkUser(const std::string& uid, const std::string& name) {
    pendingLoginUid_ = uid;
    pendingLoginName_ = name;
    getUserById(uid);
}

void NetworkUtil::saveUser(const UserInfo::UserData& record) {
    const std::string bytes = Global::genEncryptFile(Wire::toJson(record));
    Request::upload(__func__, Service::User, MultipartForm(),
                    {"encData", Global::userRecordFileName(), "application/octet-stream", bytes});
}

void NetworkUtil::getUserById(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getUserById").add("uid", uid));
}

void NetworkUtil::getFriendInfoById(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getUserById").add("uid", uid));
}

void NetworkUtil::getOtherInfoByUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getUserById").add("uid", uid));
}

void NetworkUtil::getOnlineStatusByUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getUserById").add("uid", uid));
}

void NetworkUtil::getIsSecondNameOnly(const std::string& name) {
    Request::post(__func__, Service::User, Form("checkName").add("name", name));
}
