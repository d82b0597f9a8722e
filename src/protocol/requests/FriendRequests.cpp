// Friendships, the black list and user events.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"

void NetworkUtil::friendList(const std::string& uid) {
    Request::post(__func__, Service::User, Form("friendList").add("uid", uid));
}

void NetworkUtil::friendAdd(const UserNexus& nexus) {
    Request::post(__func__, Service::User, Form("friendAdd").add("nexus", Wire::toJson(nexus)));
}

void NetworkUtil::unfriend(const UserNexus& nexus) {
    Request::post(__func__, Service::User, Form("unfriend").add("nexus", Wire::toJson(nexus)));
}

void NetworkUtil::getFriendEvent(const std::string& uid) {
    Request::post(__func__, Service::User, Form("getFriendEvent").add("uid", uid));
}

void NetworkUtil::userEvent(const FriendEvent& event) {
    Request::post(__func__, Service::User, Form("invitePK").add("event", Wire::toPostedJson(event)));
}

void NetworkUtil::unUserEvent(const std::string& msgId) {
    Request::post(__func__, Service::User, Form("unUserEvent").add("msgId", msgId));
}

void NetworkUtil::modEvent(const FriendEvent& event) {
    Request::post(__func__, Service::User, Form("modEvent").add("event", Wire::toChangedJson(event)));
}

void NetworkUtil::setBlackListUser(const std::string& uid, const std::string& byUid) {
    Request::post(__func__, Service::Story, Form("setUserBlock").add("uid", uid).add("byUid", byUid));
}

void NetworkUtil::isBlackListUser(const std::string& uid, const std::string& byUid) {
    Request::post(__func__, Service::Story, Form("isUserBlock").add("uid", uid).add("byUid", byUid));
}
