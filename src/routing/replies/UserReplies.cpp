// Who hears of user records. The one that answers a login is in routing/LoginRoutes.cpp.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/profile/RealNameRegisterLayer.h"
#include "screens/profile/SignLayer.h"
#include "screens/social/CommentLayer.h"
#include "screens/social/FriendLayer.h"
#include "screens/teachers/ExpertTalkLayer.h"

namespace {

// A parent's talk that waits for its teacher's record takes it. Else each open detail panel takes its own author's
// record. With none open, and no expert talk, the identity registration and the author contract take the user's own
// state, and the comments' rating, or else the friends' card, its user.
void getFriendInfoByIdCallback(const UserInfo::UserData& user) {
    if (findScene<SynchroDataScene>()) return toSynchro<&SynchroDataScene::receiveFriendReceiveInfo>(user);
    if (auto* talk = findLayer<ExpertTalkLayer>(); talk && talk->awaitsRecordOf(user.uid))
        return talk->getExpertInfoSuccess(user);
    const UserInfo* me = UserInfo::getInstance();
    auto* story = me->showStoryLayer.get();
    auto* set = me->showStorySetLayer.get();
    if (story) story->getUserHonorSuccess(user);
    if (set) set->getUserHonorSuccess(user);
    if (story || set || hasLayer<ExpertTalkLayer>()) return;
    toLayer<RealNameRegisterLayer, &RealNameRegisterLayer::getCheckSuccess>(user);
    toLayer<SignLayer, &SignLayer::getSignStatusSuccess>(user);
    if (auto* comments = findLayer<CommentLayer>()) return comments->getUserHonorSuccess(user);
    toLayer<FriendLayer, &FriendLayer::getUserHonorSuccess>(user);
}

void getFriendInfoByIdFail() {
    if (findScene<SynchroDataScene>()) return countForSynchro();
    if (auto* talk = findLayer<ExpertTalkLayer>(); talk && talk->isAwaitingExpert()) return talk->getExpertInfoFail();
    const UserInfo* me = UserInfo::getInstance();
    auto* story = me->showStoryLayer.get();
    auto* set = me->showStorySetLayer.get();
    if (story) story->getUserHonorFail();
    if (set) set->getUserHonorFail();
    if (story || set || hasLayer<ExpertTalkLayer>()) return;
    toLayer<RealNameRegisterLayer, &RealNameRegisterLayer::getCheckFail>();
    toLayer<SignLayer, &SignLayer::getSignStatusFail>();
    toLayer<CommentLayer, &CommentLayer::getUserHonorFail>();
    toLayer<FriendLayer, &FriendLayer::getUserHonorFail>();
}

}  // namespace

void routeUserReplies(ReplyTable& replies) {
    replies.getFriendInfoById.onReply = getFriendInfoByIdCallback;
    replies.getFriendInfoById.onFailure = getFriendInfoByIdFail;

    using Profile = PersonalInfoLayer;
    // A story that is being opened asks for its author; otherwise the profile asks for the user's balance.
    replies.getOtherInfoByUid.onReply = [](const UserInfo::UserData& record) {
        if (auto* opening = findLayer<PlayStory>()) return opening->getOtherInfoSuccess(record);
        if (auto* profile = findLayer<Profile>()) profile->getMyMoneySuccess(record);
    };
    replies.getOtherInfoByUid.onFailure = [] {
        if (auto* opening = findLayer<PlayStory>()) return opening->getOtherInfoFail();
        if (auto* profile = findLayer<Profile>()) profile->getMyMoneyFail();
    };
    replies.fundsTask.onReply = [] {
        if (auto* profile = findLayer<Profile>()) profile->myCashResult(true);
    };
    replies.fundsTask.onFailure = [] {
        if (auto* profile = findLayer<Profile>()) profile->myCashResult(false);
    };

    replies.getOrderListByIncomeUid.onReply = toLayer<Profile, &Profile::getFundListSuccess>;
    replies.getOrderListByIncomeUid.onFailure = toLayer<Profile, &Profile::getFundListFail>;

    replies.getIsSecondNameOnly.onReply = toLayer<Profile, &Profile::getIsSecondNameOnlySuccess>;
    replies.getIsSecondNameOnly.onFailure = toLayer<Profile, &Profile::getIsSecondNameOnlyFail>;
}
