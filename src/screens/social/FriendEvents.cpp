// What the polls bring to the friends screen: requests, and the answers to the user's own.
#include <algorithm>

#include "protocol/NetworkUtil.h"
#include "screens/social/FriendLayer.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"

namespace {

constexpr Vec2 kNewsMarkPosition{0, 160};

bool isAboutRequest(FriendEventType type) {
    return type == FriendEventType::Request || type == FriendEventType::Accepted || type == FriendEventType::Refused;
}

}  // namespace

void FriendLayer::receiveFriendInfo(float) {
    NetworkUtil::getInstance()->getFriendEvent(UserInfo::getInstance()->uid);
}

void FriendLayer::receiveFriendEvents(const std::vector<FriendEvent>& events) {
    std::vector<UserData> newFriends;
    bool hasRequests = false;
    for (const FriendEvent& event : events) {
        if (!isAboutRequest(event.type)) continue;
        hasRequests = true;
        if (std::ranges::count(newRequestList, event.msgId, &FriendReceiveInfo::receiveId) == 0) {
            newRequestList.push_back({.receiveId = event.msgId,
                                      .receiveUid = UserInfo::getInstance()->uid,
                                      .sendUid = event.useridb,
                                      .sendName = event.useridbName,
                                      .sendUploadStoryNum = event.useridbScore,
                                      .level = event.useridbLevel,
                                      .sendTime = event.sendTime,
                                      .type = event.type});
        }
        if (event.type == FriendEventType::Accepted &&
            std::ranges::count(newFriends, event.useridb, &UserData::uid) == 0)
            newFriends.push_back(makeFriend(event.useridb, event.useridbName, event.useridbLevel, event.useridbScore));
    }
    if (!newFriends.empty()) {
        const std::string chosen = chosenFriendUid();
        bool isAdded = false;
        for (const UserData& user : newFriends) {
            if (isFriend(user.uid)) continue;
            friendList.insert(friendList.begin(), user);
            headList.get(user.uid);
            isAdded = true;
        }
        if (isAdded) {
            keepFriendSelection(chosen);
            friendTable->reloadData();
        }
    }
    if (!hasRequests) return;
    if (getMode() == Requests) {
        reloadRequestData();
    } else {
        receiveNewsMark();
    }
}

// A request that comes again, because its acknowledgement was lost, is acknowledged again but listed once.
void FriendLayer::reloadRequestData() {
    if (newRequestList.empty()) return;
    const FriendReceiveInfo* chosen = requestChooseIndex > 0 ? &requestList[requestChooseIndex - 1] : nullptr;
    const std::string chosenId = chosen ? chosen->receiveId : std::string();
    for (FriendReceiveInfo request : newRequestList) {
        request.isRead = 1;
        receiveFriendRequestInfo(request);
        if (std::ranges::count(requestList, request.receiveId, &FriendReceiveInfo::receiveId) > 0) continue;
        headList.get(request.sendUid);
        requestList.insert(requestList.begin(), std::move(request));
    }
    newRequestList.clear();
    if (!chosenId.empty()) {
        const auto entry = std::ranges::find(requestList, chosenId, &FriendReceiveInfo::receiveId);
        requestChooseIndex = static_cast<int>(entry - requestList.begin()) + 1;
    }
    requestTable->reloadData();
    if (getMode() == Requests) updateNextButton();
}

void FriendLayer::receiveFriendRequestInfo(const FriendReceiveInfo& request) {
    const auto database = MySqlite::user();
    if (database->haveFriendReceive(request.receiveId) || database->insertFriendReceiveInfo(request))
        NetworkUtil::getInstance()->unUserEvent(request.receiveId);
}

void FriendLayer::receiveNewsMark() {
    if (newsMark) return;
    newsMark = tabs_->add(makeSprite("noticetip.png"), kNewsMarkPosition, 1);
    newsMark->runAction(Act::forever(Act::blink(0.5f, 2)));
}
