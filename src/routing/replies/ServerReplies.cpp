// Who hears of the server's time, its newest version and whether it answers.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/hub/StartScene.h"
#include "screens/shop/GiftLayer.h"
#include "screens/startup/HotUpdate.h"
#include "screens/startup/LoginScene.h"

namespace {

// An open gift pack asked after its payment; otherwise the hub's gift button did.
void getNetTimeCallback(const std::string& time) {
    if (auto* gift = findLayer<GiftLayer>()) return gift->getNetTimeSuccess(time);
    toScene<StartScene, &StartScene::getNetTimeSuccess>(time);
}

void getNetTimeFail() {
    if (auto* gift = findLayer<GiftLayer>()) return gift->getNetTimeFail();
    toScene<StartScene, &StartScene::getNetTimeFail>();
}

}  // namespace

void routeServerReplies(ReplyTable& replies) {
    replies.getNetTime.onReply = getNetTimeCallback;
    replies.getNetTime.onFailure = getNetTimeFail;
    replies.checkHotUpdateNet.onReply = toScene<HotUpdate, &HotUpdate::checkHotUpdateNetSuccess>;
    replies.checkHotUpdateNet.onFailure = toScene<HotUpdate, &HotUpdate::checkHotUpdateNetFail>;
    replies.getVersion.onReply = toScene<LoginScene, &LoginScene::getVersionSuceess>;
    replies.getVersion.onFailure = toScene<LoginScene, &LoginScene::getVersionFail>;
}
