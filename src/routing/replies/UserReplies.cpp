// Who hears of user records. The one that answers a login is in routing/LoginRoutes.cpp.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/social/FriendLayer.h"

namespace {

// Each open detail panel takes its own author's record; with none open, the friends' card does.
void getFriendInfoByIdCallback(const UserInfo::UserData& user) {
    if (findScene<SynchroDataScene>()) return toSynchro<&SynchroDataScene::receiveFriendReceiveInfo>(user);
    const UserInfo* me = UserInfo::getInstance();
    auto* story = me->showStoryLayer.get();
    auto* set = me->showStorySetLayer.get();
    if (story) story->getUserHonorSuccess(user);
    if (set) set->getUserHonorSuccess(user);
    if (!story && !set) toLayer<FriendLayer, LayerTag::Friend, &FriendLayer::getUserHonorSuccess>(user);
}

void getFriendInfoByIdFail() {
    if (findScene<SynchroDataScene>()) return countForSynchro();
    const UserInfo* me = UserInfo::getInstance();
    auto* story = me->showStoryLayer.get();
    auto* set = me->showStorySetLayer.get();
    if (story) story->getUserHonorFail();
    if (set) set->getUserHonorFail();
    if (!story && !set) toLayer<FriendLayer, LayerTag::Friend, &FriendLayer::getUserHonorFail>();
}

}  // namespace

void routeUserReplies(ReplyTable& replies) {
    replies.getFriendInfoById.onReply = getFriendInfoByIdCallback;
    replies.getFriendInfoById.onFailure = getFriendInfoByIdFail;

    replies.getOtherInfoByUid.onReply = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoSuccess>;
    replies.getOtherInfoByUid.onFailure = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoFail>;
}
