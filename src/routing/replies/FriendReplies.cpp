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

void getFriendListCallback(const std::vector<UserInfo::UserData>& friends) {
    auto& uids = UserInfo::getInstance()->friendUids;
    uids.clear();
    for (const auto& friendData : friends) uids.push_back(friendData.uid);
    toEach<toSynchro<&SynchroDataScene::receiveFriendListSuccess>, toBook<&ReplayLayer::getMyFriendListSuccess>,
           toLayer<FriendLayer, &FriendLayer::getFriendListSuccess>>(friends);
}

// News of a story that comes from someone who is no friend is dropped: the server should not have passed it on.
bool isFromAStranger(const FriendEvent& event) {
    return event.type == FriendEventType::StoryPublished &&
           std::ranges::find(UserInfo::getInstance()->friendUids, event.useridb) ==
               UserInfo::getInstance()->friendUids.end();
}

void getFriendEventCallBack(const std::vector<FriendEvent>& sent) {
    std::vector<FriendEvent> events = sent;
    std::erase_if(events, isFromAStranger);
    if (auto* friends = findFriends()) friends->receiveFriendEvents(events);
    tellTalks(events);
    if (auto* mail = findScene<StartScene>() ? findLayer<EmailLayer>() : nullptr)
        return mail->getPrivateMessageSuccess(events);
    toScene<StartScene, &StartScene::getPrivateMessageSuccess>(events);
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
    replies.friendList.onFailure =
        toEach<toSynchro<&SynchroDataScene::receiveFriendListFail>, toBook<&ReplayLayer::getMyFriendListFail>,
               toLayer<FriendLayer, &FriendLayer::getFriendListFail>>;

    // User events.
    replies.getFriendEvent.onReply = getFriendEventCallBack;

    // The black list.
    replies.isBlackListUser.onReply = isBlackListUserCallback;
    replies.isBlackListUser.onFailure = isBlackListUserFail;
}
