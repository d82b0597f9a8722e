// Who hears of the server's time, its newest version and whether it answers.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/startup/HotUpdate.h"
#include "screens/startup/LoginScene.h"

void routeServerReplies(ReplyTable& replies) {
    replies.checkHotUpdateNet.onReply = toScene<HotUpdate, &HotUpdate::checkHotUpdateNetSuccess>;
    replies.checkHotUpdateNet.onFailure = toScene<HotUpdate, &HotUpdate::checkHotUpdateNetFail>;
    replies.getVersion.onReply = toScene<LoginScene, &LoginScene::getVersionSuceess>;
    replies.getVersion.onFailure = toScene<LoginScene, &LoginScene::getVersionFail>;
}
