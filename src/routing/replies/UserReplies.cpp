// Who hears of user records. The one that answers a login is in routing/LoginRoutes.cpp.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/playback/PlayStory.h"
#include "screens/social/FriendLayer.h"

void routeUserReplies(ReplyTable& replies) {
    replies.getFriendInfoById.onReply = [](const UserInfo::UserData& user) {
        if (findScene<SynchroDataScene>()) return toSynchro<&SynchroDataScene::receiveFriendReceiveInfo>(user);
        toLayer<FriendLayer, LayerTag::Friend, &FriendLayer::getUserHonorSuccess>(user);
    };
    replies.getFriendInfoById.onFailure = [] {
        if (findScene<SynchroDataScene>()) return countForSynchro();
        toLayer<FriendLayer, LayerTag::Friend, &FriendLayer::getUserHonorFail>();
    };

    replies.getOtherInfoByUid.onReply = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoSuccess>;
    replies.getOtherInfoByUid.onFailure = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoFail>;
}
