// Friend requests that users have received, and the answers to their own.
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table requests(Connection& connection) {
    return {connection, AppConstants::kFriendReceiveTable};
}

constexpr char kUpdate[] = "update friendreceive";

Filter byId(const std::string& receiveId) {
    return where("receiveId = ?", receiveId);
}

}  // namespace

std::vector<UserInfo::FriendReceiveInfo> MySqlite::getFriendReceiveInfoByUid(const std::string& receiveUid) {
    auto list = requests(user_).records<UserInfo::FriendReceiveInfo>(__func__, where("receiveUid = ?", receiveUid));
    std::ranges::stable_sort(list, Global::isLater, &UserInfo::FriendReceiveInfo::sendTime);
    return list;
}

bool MySqlite::insertFriendReceiveInfo(const UserInfo::FriendReceiveInfo& request) {
    return requests(user_).insert({__func__, "insert friendreceive"}, columnsOf(request));
}

bool MySqlite::setIsReadFriendReceive(const std::string& receiveId, int isRead) {
    return requests(user_).set({__func__, kUpdate}, "isRead", isRead, byId(receiveId));
}

bool MySqlite::setNotReadFriendReceiveToRead(const std::string& receiveUid) {
    return requests(user_).set({__func__, kUpdate}, "isRead", 1, where("receiveUid = ? AND isRead = 0", receiveUid));
}

bool MySqlite::haveFriendReceive(const std::string& receiveId) {
    return requests(user_).has(__func__, byId(receiveId));
}

bool MySqlite::setFriendReceiveResult(const std::string& receiveId, FriendAnswer answer) {
    return requests(user_).set({__func__, kUpdate}, "result", answer, byId(receiveId));
}

bool MySqlite::setFriendReceiveUploadStoryNum(const std::string& sendUid, int count) {
    return requests(user_).set({__func__, kUpdate}, "sendUploadStoryNum", count, where("sendUid = ?", sendUid));
}
