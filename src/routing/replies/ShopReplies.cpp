// Who hears of orders, purchases and goods.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"

void routeShopReplies(ReplyTable& replies) {
    replies.getBuyStoryList.onReply = toSynchro<&SynchroDataScene::receiveBuyStoryInfo>;
    replies.getBuyStoryList.onFailure = countForSynchro;
    replies.getShopPropListByUid.onReply = toSynchro<&SynchroDataScene::receiveShopPropInfo>;
    replies.getShopPropListByUid.onFailure = countForSynchro;
}
