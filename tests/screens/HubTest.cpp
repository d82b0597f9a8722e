/*
 * Tests the hub scene by feeding replies into the network layer or putting rows into the visitor's
 * database, then checking the shared UserInfo, the stored tables and the pictures on screen. The
 * fixture signs a visitor in, and each test opens the hub itself, because rows stored before that
 * moment are what the hub finds when it starts. Rewards must be paid once, however often the hub
 * opens or the same status arrives.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "host/HostCallbacks.h"
#include "model/AppConstants.h"
#include "protocol/wire/Json.h"
#include "screens/hub/Grants.h"
#include "screens/hub/StartScene.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/WaitLayer.h"

namespace {

constexpr char kProject[] = "outer-space";
constexpr int kProjectBackground = 12;

class HubTest : public UiTest {
protected:
    // The members are built before this body runs, so the server and the session already exist
    // when the visitor is signed in.
    HubTest() {
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        uid = TestDatabases::signInVisitor();
        user = UserInfo::getInstance();
        user->isStartGaussDone = true;
        user->seenGuides = {GuideId::CreateStory, GuideId::MyStories};
        for (const char* sheet : {"start/start.plist", "game/game.plist"}) SpriteFrameCache::addSheet(sheet);
    }

    void openHub() {
        director->replaceScene(StartScene::create());
        director->step();
    }

    // Whether the notice comes on after a poll with these answers.
    bool announces(const std::vector<UserInfo::PrizeInfo>& prizes, const std::vector<FriendEvent>& events = {}) {
        // Both polls are answered, even with empty lists, so one call stands for a whole round.
        feedReply("activityInfo", Wire::toJson(prizes));
        feedReply("getFriendEvent", Wire::toJson(events));
        return findShown("noticetip.png") != nullptr;
    }

    void support() { MySqlite::user()->insertSupportCrowdfundingInfo({.supportUid = uid, .crowdfundingId = kProject}); }
    static void report(CrowdfundingStatus status) {
        feedReply("getCrowdStatusById",
                  Wire::toJson(UserInfo::CrowdfundingStrInfo{.crowdfundingId = kProject, .status = status}));
    }
    // Stays 0 while the project is being funded and turns to 1 once it is settled, whether it
    // closed or succeeded.
    int supportResult() const { return MySqlite::user()->getSupportCrowdfundingResult(kProject, uid); }

    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    std::string uid;
    UserInfo* user;
};

TEST_F(HubTest, OnlyUnreadCurrentMailLightsTheNotice) {
    const auto prize = [](int id, PrizeType type, const char* end = "2999-01-01 00:00:00") {
        return UserInfo::PrizeInfo{.id = id, .type = type, .endTime = end};
    };
    const auto read = prize(1, PrizeType::Gold);
    MySqlite::user()->insertPrizeInfo(read);
    // A read system message is kept as a prize row with id -1, and its end time field holds the
    // message id that the event below repeats.
    MySqlite::user()->insertPrizeInfo(prize(-1, PrizeType::SystemMessage, "opened"));
    openHub();

    // Each entry fails for its own reason: 1 has been read, 2 and 3 are of kinds that do not
    // count, 4 ended in 2001, "opened" has been read and "hello" is chat.
    EXPECT_FALSE(announces({read, prize(2, PrizeType::Notice), prize(3, PrizeType::Update),
                            prize(4, PrizeType::Gold, "2001-01-01 00:00:00")},
                           {{.msgId = "opened", .type = FriendEventType::SystemMessage},
                            {.msgId = "hello", .type = FriendEventType::Chat}}));
    EXPECT_TRUE(announces({read, prize(5, PrizeType::Gold)}));
    // News of a story lights it only from a friend.
    user->friendUids = {"leo"};
    EXPECT_TRUE(announces({}, {{.msgId = "story", .useridb = "leo", .type = FriendEventType::StoryPublished}}));
    // The notice was on after both polls above, yet its sound is played once.
    EXPECT_THAT(Audio::played(), testing::Contains(AppConstants::kActivityEffect).Times(1));
    EXPECT_FALSE(announces({}));
    EXPECT_FALSE(announces({}, {{.msgId = "stranger", .useridb = "eve", .type = FriendEventType::StoryPublished}}));
}

TEST_F(HubTest, ARecommendedStoryPaysOnceAndOnlyWhenThatCanBeRecorded) {
    for (const char* id : {"first", "second"})
        MySqlite::user()->insertStoryInfo({.uid = uid, .storyId = id, .recommendStatus = RecommendStatus::Rewarded});
    // A story that is only requested adds nothing to the sum below.
    MySqlite::user()->insertStoryInfo({.uid = uid, .storyId = "asked", .recommendStatus = RecommendStatus::Requested});
    const int before = user->diamondNum;
    const auto stored = [this] { return std::stoi(device.askUserDatabase("select diamondNum from t_user")); };

    // With each update of a story refused, the payment cannot be marked as made, so neither the
    // memory nor the table may gain diamonds.
    device.runOnUserDatabase(
        "create trigger refuse before update on t_story_info begin select raise(abort, 'full'); end");
    Grants::checkSupportCrowdfundingInfo();
    EXPECT_EQ(user->diamondNum, before);
    EXPECT_EQ(stored(), before);

    device.runOnUserDatabase("drop trigger refuse");
    openHub();
    openHub();
    // Two rewarded stories bring 5 each; a second payment on the second opening would make it 20.
    EXPECT_EQ(stored(), before + 10);
    EXPECT_TRUE(findShown(std::to_string(before + 10)));
}

TEST_F(HubTest, AClosedProjectPaysItsSupporterOnce) {
    support();
    openHub();
    const int before = user->diamondNum;

    report(CrowdfundingStatus::Funding);
    EXPECT_EQ(supportResult(), 0);
    report(CrowdfundingStatus::Closed);
    // The second report finds the result already at 1, so the total is 5 diamonds and not 10.
    report(CrowdfundingStatus::Closed);
    EXPECT_EQ(supportResult(), 1);
    EXPECT_TRUE(findShown(std::to_string(before + 5)));
    EXPECT_FALSE(user->isStoryBgIdOwn(kProjectBackground));
}

TEST_F(HubTest, ASuccessfulProjectGivesItsBackgroundAndItems) {
    support();
    openHub();
    report(CrowdfundingStatus::Succeeded);
    EXPECT_EQ(supportResult(), 1);

    // A copy, because the reload below overwrites the user with what the database holds.
    const std::vector<int> items = user->ownedItems;
    EXPECT_FALSE(items.empty());
    ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_TRUE(user->isStoryBgIdOwn(kProjectBackground));
    EXPECT_THAT(user->ownedItems, testing::UnorderedElementsAreArray(items));
}

TEST_F(HubTest, AnOwnClosedProjectGivesItsBackgroundOnce) {
    MySqlite::user()->insertCrowdfundingInfo(
        {.crowdfundingId = kProject, .uid = uid, .status = CrowdfundingStatus::Closed});
    openHub();
    openHub();
    EXPECT_THAT(user->ownedStoryBgs, testing::Contains(kProjectBackground).Times(1));
}

TEST_F(HubTest, AWeChatAnswerThatComesAfterTheBindingWasGivenUpIsIgnored) {
    openHub();
    Global::getWaitTip();
    feedReply("checkNet", "A");
    EXPECT_FALSE(user->isVisitor());
    findScene<StartScene>()->limitWaitForWeixin();
    // Passes the limit set above, which turns the user back into a visitor and takes the wait
    // layer away.
    director->advance(2.1f);
    EXPECT_TRUE(user->isVisitor());
    EXPECT_FALSE(findLayer<WaitLayer>());

    HostCallbacks::wxCallBack("late", "Late", "");
    EXPECT_EQ(NetworkUtil::getInstance()->pendingLoginUid(), "");
}

TEST_F(HubTest, AStrayFailureLeavesAWeChatUserSignedIn) {
    user->loginKind = LoginKind::WeChat;
    openHub();
    HostCallbacks::wxFailBack();
    EXPECT_EQ(user->loginKind, LoginKind::WeChat);
}

TEST_F(HubTest, BadRepliesChangeNothing) {
    openHub();
    const Record::Account before = *user;
    feedBadRepliesToEveryRow();
    director->step();
    EXPECT_EQ(before, *user);
    EXPECT_TRUE(user->isVisitor());
}

}  // namespace
