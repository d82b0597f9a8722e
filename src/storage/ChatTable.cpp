// The messages between the signed-in user and others.
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table chat(Connection& connection) {
    return {connection, AppConstants::kChatTable};
}

// The numbered parameters let two values fill four places, so messages in both directions match.
// The signed-in user's uid is always ?1.
Filter conversationWith(const std::string& otherUid) {
    return where("(sendUid = ?1 AND receiveUid = ?2) OR (sendUid = ?2 AND receiveUid = ?1)",
                 UserInfo::getInstance()->uid, otherUid);
}

// Covers one direction only: what the user has sent to the other side never counts as unread here.
Filter unreadFrom(const std::string& sendUid) {
    return where("sendUid = ? AND receiveUid = ? AND isRead = 0", sendUid, UserInfo::getInstance()->uid);
}

}  // namespace

int MySqlite::getChatNum(const std::string& otherUid) {
    return chat(user_).count(__func__, conversationWith(otherUid));
}

std::vector<UserInfo::ChatInfo> MySqlite::getChatInfo(const std::string& otherUid) {
    auto messages = chat(user_).records<UserInfo::ChatInfo>(__func__, conversationWith(otherUid));
    // The order is made in memory by Global::isEarlier. The sort is stable, so messages with equal
    // times stay in the order in which they were read.
    std::ranges::stable_sort(messages, Global::isEarlier, &UserInfo::ChatInfo::time);
    return messages;
}

bool MySqlite::insertChatInfo(const UserInfo::ChatInfo& message) {
    return chat(user_).insert({__func__, "insert chat"}, columnsOf(message));
}

bool MySqlite::setIsReadChatInfo(const std::string& chatId, int isRead) {
    return chat(user_).set({__func__, "update chat"}, "isRead", isRead, where("chatId = ?", chatId));
}

UserInfo::ChatNotRead MySqlite::getNotReadChatNum(const std::string& sendUid) {
    const int count = chat(user_).count(__func__, unreadFrom(sendUid));
    // A failed count closes the database, so an empty uid tells the caller that the number is no
    // real zero.
    return {user_.isOpen() ? sendUid : "", count};
}

// Uses the same filter as getNotReadChatNum, so it marks just the messages counted there.
bool MySqlite::setNotReadToRead(const std::string& sendUid) {
    return chat(user_).set({__func__, "update chat"}, "isRead", 1, unreadFrom(sendUid));
}

bool MySqlite::haveChat(const std::string& chatId) {
    return chat(user_).has(__func__, where("chatId = ?", chatId));
}

// Removes the user's own messages to the other side as well as the received ones.
bool MySqlite::deleteChatInfo(const std::string& otherUid) {
    return chat(user_).remove(__func__, conversationWith(otherUid));
}
