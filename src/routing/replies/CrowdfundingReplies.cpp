// Who hears of crowdfunding projects, their supports, and likes.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/crowdfunding/ShowCrowdfundingLayer.h"
#include "screens/hub/StartScene.h"

namespace {

template <auto method>
inline constexpr auto toCrowdfunding = toLayer<CrowdfundingLayer, method>;

constexpr auto toSynchroProjects = toSynchro<&SynchroDataScene::receiveCrowdfundingInfo>;
constexpr auto toScreenProjects = toCrowdfunding<&CrowdfundingLayer::getMyCrowdListSuccess>;
constexpr auto toScreenFailure = toCrowdfunding<&CrowdfundingLayer::getMyCrowdListFail>;

// The sending of one of the user's projects is answered to its detail, while the screen still shows it.
void submitResult(bool ok) {
    // Either lookup can give null, when the screen is closed or has no such detail; the result is
    // then dropped.
    auto* screen = findLayer<CrowdfundingLayer>();
    if (auto* detail = screen ? screen->getMyProjectDetail() : nullptr) detail->submitResult(ok);
}

}  // namespace

void routeCrowdfundingReplies(ReplyTable& replies) {
    replies.getAllCrowdList.onReply = toCrowdfunding<&CrowdfundingLayer::getAllCrowdfundingListSuccess>;
    replies.getAllCrowdList.onFailure = toCrowdfunding<&CrowdfundingLayer::getAllCrowdfundingListFail>;
    // The same list serves the synchronisation and the crowdfunding screen. Each receiver looks
    // for its own scene or layer and does nothing when that is absent, so the row needs no test of
    // who asked.
    replies.getCrowdListByUid.onReply = toEach<toSynchroProjects, toScreenProjects>;
    // The synchronisation counts failures as replies too, so it must hear of this one; the screen
    // has a failure method of its own.
    replies.getCrowdListByUid.onFailure = toEach<countForSynchro, toScreenFailure>;
    replies.getCrowdInfoById.onReply = toCrowdfunding<&CrowdfundingLayer::getSupportCrowdInfoSuccess>;
    replies.getCrowdInfoById.onFailure = toCrowdfunding<&CrowdfundingLayer::getSupportCrowdInfoFail>;
    replies.saveCrowd.onReply = [] { submitResult(true); };
    replies.saveCrowd.onFailure = [] { submitResult(false); };
    replies.getCrowdSupportListBySupportUid.onReply = toSynchro<&SynchroDataScene::receiveSupportCrowdfundingInfo>;
    replies.getCrowdSupportListBySupportUid.onFailure = countForSynchro;
    // StartScene has its own receiveSupportCrowdfundingInfo for this request; the list of supports
    // above goes to the method of that name in SynchroDataScene.
    replies.getCrowdStatusById.onReply = toScene<StartScene, &StartScene::receiveSupportCrowdfundingInfo>;
    replies.getUpListByUpUid.onReply = toSynchro<&SynchroDataScene::receiveUpStoryInfo>;
    replies.getUpListByUpUid.onFailure = countForSynchro;
}
