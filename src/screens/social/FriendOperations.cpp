// Asking a found user, answering a request, and ending a friendship.
#include <algorithm>

#include "model/Dates.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/FriendLayer.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"

// Fills only the four fields that an event or request carries; the others keep their defaults.
FriendLayer::UserData FriendLayer::makeFriend(const std::string& uid, const std::string& name, int level, int stories) {
    UserData user;
    user.uid = uid;
    user.name = name;
    user.level = level;
    user.uploadStoryNum = stories;
    return user;
}

bool FriendLayer::isFriend(const std::string& uid) const {
    return std::ranges::count(friendList, uid, &UserData::uid) > 0;
}

bool FriendLayer::isSend(const std::string& uid) const {
    return std::ranges::count(sendUidList, uid) > 0;
}

void FriendLayer::removeUidFromFriendList(const std::string& uid) {
    if (const auto entry = std::ranges::find(friendList, uid, &UserData::uid); entry != friendList.end()) {
        // The unread entry goes with the friend, so notReadList keeps no count for a row that is
        // gone. ranges::remove returns the leftover tail, whose start is where the erase begins.
        notReadList.erase(std::ranges::remove(notReadList, uid, &UserInfo::ChatNotRead::uid).begin(),
                          notReadList.end());
        friendList.erase(entry);
    }
}

void FriendLayer::removeUidFromSendUidList(const std::string& uid) {
    if (const auto entry = std::ranges::find(sendUidList, uid); entry != sendUidList.end()) sendUidList.erase(entry);
}

// Returns a copy of the uid, because callers go on to change friendList. No choice, or an index
// past the end, gives an empty string.
std::string FriendLayer::chosenFriendUid() const {
    return friendChooseIndex > 0 && friendChooseIndex <= static_cast<int>(friendList.size())
               ? friendList[friendChooseIndex - 1].uid
               : std::string();
}

// Finds the friend's new position after the list has changed. A friend moved from index 1 to index
// 2 gives 3; an empty or missing uid gives 0.
void FriendLayer::keepFriendSelection(const std::string& chosenUid) {
    const auto entry = std::ranges::find(friendList, chosenUid, &UserData::uid);
    friendChooseIndex =
        chosenUid.empty() || entry == friendList.end() ? 0 : static_cast<int>(entry - friendList.begin()) + 1;
    // The number of rows may have changed even if the choice has not, so the next button is worked
    // out again.
    if (getMode() == Friends) updateNextButton();
}

void FriendLayer::deleteFriendCallback(int index) {
    // The uid is kept, not the index, since a poll can insert friends while the dialog is open and
    // shift the rows.
    deleteUid = friendList[index].uid;
    Global::getTip(TipKind::DeleteFriend);
}

void FriendLayer::deleteFriend(const std::string& uid, bool block) {
    // Read before the removal, while the index still matches the list. Deleting the chosen friend
    // empties it, so keepFriendSelection sets the choice to 0.
    std::string chosen = chosenFriendUid();
    if (chosen == uid) {
        chosen.clear();
        if (getMode() == Friends) clearContent();
    }
    removeUidFromFriendList(uid);
    removeUidFromSendUidList(uid);
    keepFriendSelection(chosen);
    friendTable->reloadData();
    // Request and search rows depend on isFriend, and search rows on isSend too, so all three
    // tables are drawn again.
    requestTable->reloadData();
    searchTable->reloadData();
    MySqlite::user()->deleteChatInfo(uid);
    NetworkUtil::getInstance()->unfriend({.userida = ownUid(), .useridb = uid, .result = UserNexus::Result::Ended});
    if (block && uid != ownUid()) NetworkUtil::getInstance()->setBlackListUser(ownUid(), uid);
}

// First asks whether the found user has blocked this one. The request itself goes out from
// getIsBlackUserSuccess, which finds the row through addFriendIndex.
void FriendLayer::addFriendCallback(int index) {
    const std::string& uid = searchList[index].uid;
    if (uid == ownUid()) return;
    Global::getWaitTip();
    addFriendIndex = index;
    NetworkUtil::getInstance()->isBlackListUser(uid, ownUid());
}

void FriendLayer::getIsBlackUserSuccess(bool isBlocked) {
    Global::removeWaitTip();
    // Taking the index also resets it to -1, so a further reply without a new ask sends nothing.
    // The range check covers a list that has become shorter during the wait.
    const int index = std::exchange(addFriendIndex, -1);
    if (index < 0 || index >= static_cast<int>(searchList.size())) return;
    if (isBlocked) return Global::showInfo(Text::cannotBefriend);
    const std::string& uid = searchList[index].uid;
    NetworkUtil::getInstance()->friendAdd({.userida = uid, .useridb = ownUid(), .result = UserNexus::Result::Asked});
    // From now on isSend is true for this user, and the reloaded row shows the sent note where the
    // add button was.
    sendUidList.push_back(uid);
    searchTable->reloadKeepingPlace();
}

void FriendLayer::getIsBlackUserFail() {
    Global::removeWaitTip();
    addFriendIndex = -1;
    Global::showInfo(Text::networkError);
}

void FriendLayer::agreeCallback(int index) {
    // The reference stays valid throughout, as only friendList and sendUidList change below, not
    // requestList.
    FriendReceiveInfo& request = requestList[index];
    request.result = FriendAnswer::Accepted;
    MySqlite::user()->setFriendReceiveResult(request.receiveId, FriendAnswer::Accepted);
    NetworkUtil::getInstance()->friendAdd(
        {.userida = request.sendUid, .useridb = ownUid(), .result = UserNexus::Result::Accepted});
    const std::string chosen = chosenFriendUid();
    // An Accepted event may already have added the sender, and a second entry would show them
    // twice.
    if (!isFriend(request.sendUid)) {
        friendList.insert(friendList.begin(),
                          makeFriend(request.sendUid, request.sendName, request.level, request.sendUploadStoryNum));
    }
    removeUidFromSendUidList(request.sendUid);
    keepFriendSelection(chosen);
    friendTable->reloadData();
    requestTable->reloadKeepingPlace();
    searchTable->reloadKeepingPlace();
}

// Records the refusal in memory and in the database, then sends the requester a Refused event.
// This user goes in as useridb, the field from which receiveFriendEvents reads an event's sender.
void FriendLayer::refuseCallback(int index) {
    FriendReceiveInfo& request = requestList[index];
    request.result = FriendAnswer::Refused;
    MySqlite::user()->setFriendReceiveResult(request.receiveId, FriendAnswer::Refused);
    requestTable->reloadKeepingPlace();
    const UserInfo* user = UserInfo::getInstance();
    NetworkUtil::getInstance()->userEvent({.msgId = MySqlite::createVisitorUid(),
                                           .userida = request.sendUid,
                                           .useridb = user->uid,
                                           .useridbName = user->shownName(),
                                           .useridbScore = user->uploadStoryNum,
                                           .useridbLevel = user->level,
                                           .type = FriendEventType::Refused,
                                           .sendTime = Global::getCurrentTimeHorizontal()});
}

// Appends to searchList without clearing it, which searchUserSuccess does first. Records with no
// uid and the user's own are left out.
void FriendLayer::reloadSearchData(const std::vector<UserData>& users) {
    for (const UserData& user : users) {
        if (user.uid.empty() || user.uid == ownUid()) continue;
        searchList.push_back(user);
        headList.get(user.uid);
    }
    searchTable->reloadData();
}
