// Who hears of user records. The one that answers a login is in routing/LoginRoutes.cpp.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/playback/PlayStory.h"

namespace {

// Each open panel takes its own author's record.
void getFriendInfoByIdCallback(const UserInfo::UserData& user) {
    if (findScene<SynchroDataScene>()) return toSynchro<&SynchroDataScene::receiveFriendReceiveInfo>(user);
    const UserInfo* me = UserInfo::getInstance();
    if (auto* panel = me->showStoryLayer.get()) panel->getUserHonorSuccess(user);
    if (auto* panel = me->showStorySetLayer.get()) panel->getUserHonorSuccess(user);
}

void getFriendInfoByIdFail() {
    if (findScene<SynchroDataScene>()) return countForSynchro();
    const UserInfo* me = UserInfo::getInstance();
    if (auto* panel = me->showStoryLayer.get()) panel->getUserHonorFail();
    if (auto* panel = me->showStorySetLayer.get()) panel->getUserHonorFail();
}

}  // namespace

void routeUserReplies(ReplyTable& replies) {
    replies.getFriendInfoById.onReply = getFriendInfoByIdCallback;
    replies.getFriendInfoById.onFailure = getFriendInfoByIdFail;

    replies.getOtherInfoByUid.onReply = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoSuccess>;
    replies.getOtherInfoByUid.onFailure = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoFail>;
}
