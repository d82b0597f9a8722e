// Who hears of friends, the black list and user events.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/PlayStory.h"
#include "screens/social/EmailLayer.h"
#include "screens/social/FriendLayer.h"
#include "screens/teachers/ExpertTalkLayer.h"
#include "screens/teachers/ParentTalkLayer.h"

namespace {

// The friends screen takes its events only over the hub.
FriendLayer* findFriends() {
    return findScene<StartScene>() ? findLayer<FriendLayer>() : nullptr;
}

// The talks take their ends and their chat, each screen its own copy: the teacher's desk first. The messages between
// two ends are stored in one go, before the end that follows them, which closes the chat they belong to.
void tellTalks(const std::vector<FriendEvent>& events) {
    auto* desk = findLayer<ParentTalkLayer>();
    auto* talk = findLayer<ExpertTalkLayer>();
    if (!desk && !talk) return;
    std::vector<FriendEvent> chats;
    const auto tellChats = [&] {
        if (chats.empty()) return;
        if (desk) desk->receiveChats(chats);
        if (talk) talk->receiveChats(chats);
        chats.clear();
    };
    for (const FriendEvent& event : events) {
        if (event.type == FriendEventType::Chat) {
            chats.push_back(event);
        } else if (event.type == FriendEventType::TalkFinished) {
            tellChats();
            if (desk) desk->receiveFinishChatFromServer(event);
            if (talk) talk->receiveFinishChatFromServer(event);
        }
    }
    tellChats();
}

// News of a story from someone who is not on the friend list the app holds waits here while the list is asked for
// again: the sender may have become a friend since it was fetched. When the list comes, a friend's news is told and a
// stranger's is dropped, as the server should not have passed it on.
std::vector<FriendEvent>& heldNews() {
    static std::vector<FriendEvent> held;
    return held;
}

bool isFriend(const std::string& uid) {
    const auto& uids = UserInfo::getInstance()->friendUids;
    return std::ranges::find(uids, uid) != uids.end();
}

bool isFromUnknownSender(const FriendEvent& event) {
    return event.type == FriendEventType::StoryPublished && !isFriend(event.useridb);
}

void tellEvents(const std::vector<FriendEvent>& events, bool isLate) {
    if (auto* friends = findFriends()) friends->receiveFriendEvents(events);
    tellTalks(events);
    if (auto* mail = findScene<StartScene>() ? findLayer<EmailLayer>() : nullptr)
        return mail->getPrivateMessageSuccess(events);
    // The hub's notice rests on a whole poll's events, which late news is not; its next poll brings that news again.
    if (isLate) return;
    toScene<StartScene, &StartScene::getPrivateMessageSuccess>(events);
}

void getFriendListCallback(const std::vector<UserInfo::UserData>& friends) {
    auto& uids = UserInfo::getInstance()->friendUids;
    uids.clear();
    for (const auto& friendData : friends) uids.push_back(friendData.uid);
    toEach<toSynchro<&SynchroDataScene::receiveFriendListSuccess>, toBook<&ReplayLayer::getMyFriendListSuccess>,
           toLayer<FriendLayer, &FriendLayer::getFriendListSuccess>>(friends);
    std::vector<FriendEvent> late = std::exchange(heldNews(), {});
    std::erase_if(late, isFromUnknownSender);
    if (!late.empty()) tellEvents(late, true);
}

// Held news is let go when the list cannot be had: the next poll brings it again.
void getFriendListFailure() {
    heldNews().clear();
    toEach<toSynchro<&SynchroDataScene::receiveFriendListFail>, toBook<&ReplayLayer::getMyFriendListFail>,
           toLayer<FriendLayer, &FriendLayer::getFriendListFail>>();
}

void getFriendEventCallBack(const std::vector<FriendEvent>& sent) {
    std::vector<FriendEvent> events = sent;
    auto& held = heldNews();
    bool isNewlyHeld = false;
    for (const FriendEvent& event : events) {
        const auto isSame = [&event](const FriendEvent& other) { return other.msgId == event.msgId; };
        if (!isFromUnknownSender(event) || std::ranges::any_of(held, isSame)) continue;
        held.push_back(event);
        isNewlyHeld = true;
    }
    std::erase_if(events, isFromUnknownSender);
    if (isNewlyHeld) NetworkUtil::getInstance()->friendList(UserInfo::getInstance()->uid);
    tellEvents(events, false);
}

// The player asks before it plays, the detail panel before a comment, the friends screen before a request.
void isBlackListUserCallback(bool isBlocked) {
    if (auto* player = findLayer<PlayStory>()) return player->getIsBlackUserSuccess(isBlocked);
    if (auto* panel = UserInfo::getInstance()->showStoryLayer.get()) return panel->getIsBlackUserSuccess(isBlocked);
    if (auto* friends = findLayer<FriendLayer>()) friends->getIsBlackUserSuccess(isBlocked);
}

void isBlackListUserFail() {
    if (auto* player = findLayer<PlayStory>()) return player->getIsBlackUserFail();
    if (auto* panel = UserInfo::getInstance()->showStoryLayer.get()) return panel->getIsBlackUserFail();
    if (auto* friends = findLayer<FriendLayer>()) friends->getIsBlackUserFail();
}

}  // namespace

void routeFriendReplies(ReplyTable& replies) {
    // The friend list.
    replies.friendList.onReply = getFriendListCallback;
    replies.friendList.onFailure = getFriendListFailure;

    // User events.
    replies.getFriendEvent.onReply = getFriendEventCallBack;

    // The black list.
    replies.isBlackListUser.onReply = isBlackListUserCallback;
    replies.isBlackListUser.onFailure = isBlackListUserFail;
}
