// Who hears of user records. The one that answers a login is in routing/LoginRoutes.cpp.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/playback/PlayStory.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/profile/RealNameRegisterLayer.h"

void routeUserReplies(ReplyTable& replies) {
    // The synchronisation asks for the users who asked to be friends; the identity registration, for the user's own
    // state.
    replies.getFriendInfoById.onReply = [](const UserInfo::UserData& record) {
        if (findScene<SynchroDataScene>()) return toSynchro<&SynchroDataScene::receiveFriendReceiveInfo>(record);
        if (auto* identity = findLayer<RealNameRegisterLayer>(LayerTag::RealNameRegister))
            identity->getCheckSuccess(record);
    };
    replies.getFriendInfoById.onFailure = [] {
        if (findScene<SynchroDataScene>()) return countForSynchro();
        if (auto* identity = findLayer<RealNameRegisterLayer>(LayerTag::RealNameRegister)) identity->getCheckFail();
    };

    using Profile = PersonalInfoLayer;
    // A story that is being opened asks for its author; otherwise the profile asks for the user's balance.
    replies.getOtherInfoByUid.onReply = [](const UserInfo::UserData& record) {
        if (auto* opening = findLayer<PlayStory>(LayerTag::PlayStory)) return opening->getOtherInfoSuccess(record);
        if (auto* profile = findLayer<Profile>(LayerTag::PersonalInfo)) profile->getMyMoneySuccess(record);
    };
    replies.getOtherInfoByUid.onFailure = [] {
        if (auto* opening = findLayer<PlayStory>(LayerTag::PlayStory)) return opening->getOtherInfoFail();
        if (auto* profile = findLayer<Profile>(LayerTag::PersonalInfo)) profile->getMyMoneyFail();
    };
    replies.fundsTask.onReply = [] {
        if (auto* profile = findLayer<Profile>(LayerTag::PersonalInfo)) profile->myCashResult(true);
    };
    replies.fundsTask.onFailure = [] {
        if (auto* profile = findLayer<Profile>(LayerTag::PersonalInfo)) profile->myCashResult(false);
    };

    replies.getIsSecondNameOnly.onReply =
        toLayer<Profile, LayerTag::PersonalInfo, &Profile::getIsSecondNameOnlySuccess>;
    replies.getIsSecondNameOnly.onFailure = toLayer<Profile, LayerTag::PersonalInfo, &Profile::getIsSecondNameOnlyFail>;
}
