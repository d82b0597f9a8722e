// What the polls bring to the friends screen: requests, and the answers to the user's own.
#include <algorithm>
#include <iterator>

#include "protocol/NetworkUtil.h"
#include "screens/social/ChatLayer.h"
#include "screens/social/FriendLayer.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/SideTabs.h"

namespace {

constexpr Vec2 kNewsMarkPosition{0, 160};
constexpr Vec2 kChatPosition{500, 50};

// Chat events are excluded because receiveChats takes them, and an event of a type outside these
// three never enters newRequestList.
bool isAboutRequest(FriendEventType type) {
    return type == FriendEventType::Request || type == FriendEventType::Accepted || type == FriendEventType::Refused;
}

}  // namespace

void FriendLayer::receiveFriendInfo(float) {
    NetworkUtil::getInstance()->getFriendEvent(UserInfo::getInstance()->uid);
}

// Splits one poll's events: chats go to receiveChats, while requests and answers wait in
// newRequestList. An Accepted answer also makes its sender a friend at once, whichever tab is
// shown.
void FriendLayer::receiveFriendEvents(const std::vector<FriendEvent>& events) {
    std::vector<FriendEvent> chats;
    std::ranges::copy_if(events, std::back_inserter(chats),
                         [](const FriendEvent& event) { return event.type == FriendEventType::Chat; });
    if (!chats.empty()) receiveChats(chats);
    std::vector<UserData> newFriends;
    bool hasRequests = false;
    for (const FriendEvent& event : events) {
        if (!isAboutRequest(event.type)) continue;
        hasRequests = true;
        // Events are acknowledged in receiveFriendRequestInfo, which runs when the queue moves
        // into the list. Until then the same event may come with a later poll, and this check on
        // msgId keeps it from being queued twice.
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
        // Two Accepted events from one user in the same poll add one friend. A repeat in a later
        // poll is stopped by isFriend below.
        if (event.type == FriendEventType::Accepted &&
            std::ranges::count(newFriends, event.useridb, &UserData::uid) == 0)
            newFriends.push_back(makeFriend(event.useridb, event.useridbName, event.useridbLevel, event.useridbScore));
    }
    if (!newFriends.empty()) {
        // The selection is a position, so its uid is taken before the inserts at the front move
        // the rows. With row 2 chosen, one new friend makes friendChooseIndex 3.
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
    // On the open requests tab the rows appear at once. On another tab they stay in newRequestList
    // and the blinking mark tells of them until switchTab fetches them.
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
    // The id is copied because the inserts below can move requestList's storage and leave the
    // pointer chosen dangling.
    const std::string chosenId = chosen ? chosen->receiveId : std::string();
    for (FriendReceiveInfo request : newRequestList) {
        request.isRead = 1;
        receiveFriendRequestInfo(request);
        // The check comes after receiveFriendRequestInfo so that a repeated request is still
        // acknowledged, though it gets no second row.
        if (std::ranges::count(requestList, request.receiveId, &FriendReceiveInfo::receiveId) > 0) continue;
        headList.get(request.sendUid);
        // Each request goes to the front, so the last one queued ends on top: A then B gives B, A.
        requestList.insert(requestList.begin(), std::move(request));
    }
    newRequestList.clear();
    if (!chosenId.empty()) {
        // Nothing is removed from requestList here, so the chosen id is found again. With row 1
        // chosen and two new requests, the index becomes 3.
        const auto entry = std::ranges::find(requestList, chosenId, &FriendReceiveInfo::receiveId);
        requestChooseIndex = static_cast<int>(entry - requestList.begin()) + 1;
    }
    requestTable->reloadData();
    if (getMode() == Requests) updateNextButton();
}

// The server is told to drop the event only once the request is in the local database, from before
// or by this insert. If the insert fails, no acknowledgement goes out.
void FriendLayer::receiveFriendRequestInfo(const FriendReceiveInfo& request) {
    const auto database = MySqlite::user();
    if (database->haveFriendReceive(request.receiveId) || database->insertFriendReceiveInfo(request))
        NetworkUtil::getInstance()->unUserEvent(request.receiveId);
}

void FriendLayer::receiveNewsMark() {
    // One mark stands for any number of requests. switchTab sets the pointer back to null, which
    // lets a later request show a new one.
    if (newsMark) return;
    newsMark = tabs_->add(makeSprite("noticetip.png"), kNewsMarkPosition, 1);
    newsMark->runAction(Act::forever(Act::blink(0.5f, 2)));
}

ChatLayer* FriendLayer::getChatLayer() const {
    return contentNode->getChildByTag<ChatLayer>(LayerTag::Chat);
}

void FriendLayer::getRecordResult() {
    if (ChatLayer* chat = getChatLayer()) chat->reloadTable();
}

// A message belongs to the open chat when its sender is the chat's partner, whichever row is chosen. The rows show
// the new counts once, however many messages came.
void FriendLayer::receiveChats(const std::vector<FriendEvent>& events) {
    bool isCounted = false;
    for (const auto& message : ChatLayer::receiveEvents(events, getChatLayer())) {
        if (message.isRead == 1) continue;
        const auto entry = std::ranges::find(notReadList, message.sendUid, &UserInfo::ChatNotRead::uid);
        // A sender without an entry in notReadList has no count to raise, so the message changes
        // no row here.
        if (entry == notReadList.end()) continue;
        ++entry->count;
        isCounted = true;
    }
    if (isCounted) friendTable->reloadKeepingPlace();
}

// Clears the count both in the database and in notReadList, because buildFriendRow draws its badge
// from the list in memory.
void FriendLayer::setNotReadToRead(const std::string& uid) {
    MySqlite::user()->setNotReadToRead(uid);
    if (const auto entry = std::ranges::find(notReadList, uid, &UserInfo::ChatNotRead::uid); entry != notReadList.end())
        entry->count = 0;
    friendTable->reloadKeepingPlace();
}

// Opens a chat with the friend of this row, or turns the open chat to them. If that friend is
// already the partner, the chat is left as it is.
void FriendLayer::chatCallback(int index) {
    const UserData user = friendList[index];
    // Choosing the row here means that a tap reaching rowTapped afterwards finds it already
    // chosen, and no card takes the chat's place. Row index 2 is stored as 3, since 0 means no
    // choice.
    if (friendChooseIndex != index + 1) {
        friendChooseIndex = index + 1;
        friendTable->reloadKeepingPlace();
        updateNextButton();
    }
    if (ChatLayer* chat = getChatLayer()) {
        if (chat->getChatUid() != user.uid) clickFriendListHappened(user.uid, user.name);
        return;
    }
    clearContent();
    addChatLayer(user.uid, user.name);
}

// Needs an open chat, as the result of getChatLayer is used unchecked; chatCallback tests for it
// first.
void FriendLayer::clickFriendListHappened(const std::string& uid, const std::string& name) {
    setNotReadToRead(uid);
    getChatLayer()->changeChatInfo(uid, name);
}

void FriendLayer::addChatLayer(const std::string& uid, const std::string& name) {
    setNotReadToRead(uid);
    auto* chat = ChatLayer::create(uid, name, headList);
    chat->setPosition(kChatPosition);
    // The tag is how getChatLayer finds the chat again; no member keeps a pointer to it.
    contentNode->addChild(chat, 0, LayerTag::Chat);
}
