// Who hears of user records. The one that answers a login is in routing/LoginRoutes.cpp.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/playback/PlayStory.h"
#include "screens/profile/PersonalInfoLayer.h"

void routeUserReplies(ReplyTable& replies) {
    replies.getFriendInfoById.onReply = toSynchro<&SynchroDataScene::receiveFriendReceiveInfo>;
    replies.getFriendInfoById.onFailure = countForSynchro;

    replies.getOtherInfoByUid.onReply = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoSuccess>;
    replies.getOtherInfoByUid.onFailure = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getOtherInfoFail>;

    using Profile = PersonalInfoLayer;
    replies.getIsSecondNameOnly.onReply =
        toLayer<Profile, LayerTag::PersonalInfo, &Profile::getIsSecondNameOnlySuccess>;
    replies.getIsSecondNameOnly.onFailure = toLayer<Profile, LayerTag::PersonalInfo, &Profile::getIsSecondNameOnlyFail>;
}
