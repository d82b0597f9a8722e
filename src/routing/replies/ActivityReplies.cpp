// Who hears of the browse history, sign-in days, books, tips and prizes.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/hub/StartScene.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/social/EmailLayer.h"
#include "screens/startup/LoginScene.h"

void routeActivityReplies(ReplyTable& replies) {
    // The user's history and sign-in days.
    replies.getBrowseStoryList.onReply = toSynchro<&SynchroDataScene::receiveBrowseStoryInfo>;
    replies.getBrowseStoryList.onFailure = countForSynchro;
    replies.getSignInListByUid.onReply = toSynchro<&SynchroDataScene::receiveSignInInfo>;
    replies.getSignInListByUid.onFailure = countForSynchro;
    // saveSignInInfo has one asker, the calendar, which the request carries.

    // Books.
    replies.getReadStoryList.onReply = toEach<toLayer<ChooseReadLayer, &ChooseReadLayer::getReadStoryListSuccess>,
                                              toLayer<ChooseBgLayer, &ChooseBgLayer::getReadStoryListSuccess>>;
    replies.getReadStoryList.onFailure = toEach<toLayer<ChooseReadLayer, &ChooseReadLayer::getReadStoryListFail>,
                                                toLayer<ChooseBgLayer, &ChooseBgLayer::getReadStoryListFail>>;

    // Tips and prizes.
    replies.getDailyTipList.onReply = toSynchro<&SynchroDataScene::addDailyTip>;
    replies.activityInfo.onReply = [](const auto& prizes) {
        // While the mailbox is open, the prizes are its.
        if (auto* mail = findScene<StartScene>() ? findLayer<EmailLayer>() : nullptr) {
            mail->getPrizeInfoSuccess(prizes);
        } else {
            toScene<StartScene, &StartScene::getPrizeInfoSuccess>(prizes);
        }
        toScene<LoginScene, &LoginScene::getNoticeSuccess>(prizes);
        toSynchro<&SynchroDataScene::receiveActivityInfo>(prizes);
    };
    replies.activityInfo.onFailure = [] {
        toScene<LoginScene, &LoginScene::getNoticeFail>();
        countForSynchro();
    };
}
