// Who hears of friends, the black list and user events.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/PlayStory.h"

void routeFriendReplies(ReplyTable& replies) {
    // The friend list.
    replies.friendList.onReply =
        toEach<toSynchro<&SynchroDataScene::receiveFriendListSuccess>, toBook<&ReplayLayer::getMyFriendListSuccess>>;
    replies.friendList.onFailure =
        toEach<toSynchro<&SynchroDataScene::receiveFriendListFail>, toBook<&ReplayLayer::getMyFriendListFail>>;

    // User events.
    replies.getFriendEvent.onReply = toScene<StartScene, &StartScene::getPrivateMessageSuccess>;

    // The black list.
    replies.isBlackListUser.onReply = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getIsBlackUserSuccess>;
    replies.isBlackListUser.onFailure = toLayer<PlayStory, LayerTag::PlayStory, &PlayStory::getIsBlackUserFail>;
}
