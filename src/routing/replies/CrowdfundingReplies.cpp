// Who hears of crowdfunding projects, their supports, and likes.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/hub/StartScene.h"

namespace {

template <auto method>
inline constexpr auto toCrowdfunding = toLayer<CrowdfundingLayer, LayerTag::Crowdfunding, method>;

constexpr auto toSynchroProjects = toSynchro<&SynchroDataScene::receiveCrowdfundingInfo>;
constexpr auto toScreenProjects = toCrowdfunding<&CrowdfundingLayer::getMyCrowdListSuccess>;
constexpr auto toScreenFailure = toCrowdfunding<&CrowdfundingLayer::getMyCrowdListFail>;

}  // namespace

void routeCrowdfundingReplies(ReplyTable& replies) {
    replies.getAllCrowdList.onReply = toCrowdfunding<&CrowdfundingLayer::getAllCrowdfundingListSuccess>;
    replies.getAllCrowdList.onFailure = toCrowdfunding<&CrowdfundingLayer::getAllCrowdfundingListFail>;
    replies.getCrowdListByUid.onReply = toEach<toSynchroProjects, toScreenProjects>;
    replies.getCrowdListByUid.onFailure = toEach<countForSynchro, toScreenFailure>;
    replies.getCrowdInfoById.onReply = toCrowdfunding<&CrowdfundingLayer::getSupportCrowdInfoSuccess>;
    replies.getCrowdInfoById.onFailure = toCrowdfunding<&CrowdfundingLayer::getSupportCrowdInfoFail>;
    replies.getCrowdSupportListBySupportUid.onReply = toSynchro<&SynchroDataScene::receiveSupportCrowdfundingInfo>;
    replies.getCrowdSupportListBySupportUid.onFailure = countForSynchro;
    replies.getCrowdStatusById.onReply = toScene<StartScene, &StartScene::receiveSupportCrowdfundingInfo>;
    replies.getUpListByUpUid.onReply = toSynchro<&SynchroDataScene::receiveUpStoryInfo>;
    replies.getUpListByUpUid.onFailure = countForSynchro;
}
