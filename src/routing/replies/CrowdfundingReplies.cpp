// Who hears of crowdfunding projects, their supports, and likes.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/hub/StartScene.h"

void routeCrowdfundingReplies(ReplyTable& replies) {
    replies.getCrowdListByUid.onReply = toSynchro<&SynchroDataScene::receiveCrowdfundingInfo>;
    replies.getCrowdListByUid.onFailure = countForSynchro;
    replies.getCrowdSupportListBySupportUid.onReply = toSynchro<&SynchroDataScene::receiveSupportCrowdfundingInfo>;
    replies.getCrowdSupportListBySupportUid.onFailure = countForSynchro;
    replies.getCrowdStatusById.onReply = toScene<StartScene, &StartScene::receiveSupportCrowdfundingInfo>;
    replies.getUpListByUpUid.onReply = toSynchro<&SynchroDataScene::receiveUpStoryInfo>;
    replies.getUpListByUpUid.onFailure = countForSynchro;
}
