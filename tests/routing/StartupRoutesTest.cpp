// What a journey cannot bring about: a host that is late, replies that are broken, a download that is still running.
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "host/HostCallbacks.h"
#include "model/LocalFileLayout.h"
#include "model/Text.h"
#include "screens/startup/LoginScene.h"
#include "screens/startup/SynchroDataScene.h"
#include "support/LogCapture.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/DownloadLayer.h"
#include "ui/Layers.h"
#include "ui/ShopTipLayer.h"

namespace {

class StartupRoutes : public UiTest {
protected:
    StartupRoutes() { UserInfo::getInstance()->isFirstLogin = false; }

    template <class SceneClass>
    SceneClass* run() {
        // The new scene is looked for after a step, since the director has to take up the
        // replacement first; the result is null if that scene isn't running by then.
        director->replaceScene(SceneClass::create());
        director->step();
        return findScene<SceneClass>();
    }

    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    NetworkUtil& network = *NetworkUtil::getInstance();
};

}  // namespace

TEST_F(StartupRoutes, OnlyTheFirstWeChatResultInTimeCounts) {
    auto* login = run<LoginScene>();
    login->weixinLogin();
    // Just past the wait for WeChat: the attempt is over, so the result that comes next must not
    // start a login.
    director->advance(8.1f);
    EXPECT_TRUE(findShown(Text::signInTimedOut));
    HostCallbacks::wxCallBack("late", "Mia", "");
    EXPECT_EQ(network.pendingLoginUid(), "");

    // A new attempt takes results again, but the first one closes it: Leo's answer doesn't replace
    // Mia's.
    login->weixinLogin();
    HostCallbacks::wxCallBack("first", "Mia", "");
    HostCallbacks::wxCallBack("second", "Leo", "");
    EXPECT_EQ(network.pendingLoginUid(), "first");
}

TEST_F(StartupRoutes, ALostServerElsewhereLeadsBackToTheLogin) {
    network.connectFail("checkNet");
    network.connectFail("checkNet");
    // Two failures in a row give one dialog, counted before the tap below changes the scene.
    EXPECT_EQ(scene->getChildren().size(), 1);
    settle();
    tapOn("surebtn01.png");
    settle();
    EXPECT_TRUE(findScene<LoginScene>());
}

TEST_F(StartupRoutes, TheSynchronisationFinishesWhenEveryRequestFails) {
    const LogCapture log;
    // A stopped server makes the requests fail, and the scene must still reach the end that the
    // log line marks.
    server.stop();
    run<SynchroDataScene>()->addDailyTip({});
    director->step();
    deliverResults();
    EXPECT_THAT(log.lines, testing::Contains("...synchroData finish..."));
}

TEST_F(StartupRoutes, ClosingADownloadRemovesWhatWaitsForIt) {
    const auto waiting = {ScreenTag::Read, ScreenTag::PlayStoryLayer, ScreenTag::PlayStory};
    // Plain nodes are enough here, as only their tags tell the download which screens to remove.
    for (const ScreenTag tag : waiting) scene->addChild(Node::create(), ZBand::Screen, tag);
    showLayer(DownloadLayer::create(server.address(), LocalFileLayout::bookArchive("pond")));
    tapOn("close01.png");
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(StartupRoutes, ADownloadStartsOverWhatAClosedOneLeftUnfinished) {
    const LogCapture log;
    const std::string path = LocalFileLayout::bookArchive("pond");
    // The leftover has to be there before the layer is created, as the log line checked next is
    // written while the layer opens.
    ASSERT_TRUE(Files::write(path + ".tmp", "half a book"));
    showLayer(DownloadLayer::create(server.address(), path));
    EXPECT_THAT(log.lines, testing::Contains("result:0"));
    deliverResults();
    EXPECT_FALSE(Files::exists(path + ".tmp"));
}

TEST_F(StartupRoutes, AFailedPaymentSaysSoAndLeavesTheChannelsToTryAgain) {
    SpriteFrameCache::addSheet("shop/shop.plist");
    Global::payRMB(600, PayKind::Diamonds);
    director->step();
    ASSERT_TRUE(findLayer<ShopTipLayer>());
    HostCallbacks::payFailCallBack();
    // The step lets the failure reach the screen; the tip layer must outlive it, so that another
    // channel can be chosen.
    director->step();
    EXPECT_TRUE(findShown(Text::paymentFailed));
    EXPECT_TRUE(findLayer<ShopTipLayer>());
}
