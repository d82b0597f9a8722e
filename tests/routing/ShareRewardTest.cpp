/*
 * Shares a story under a frozen clock and reads the message that the host was asked to show, to
 * check when Moments pays, how often, and that other targets pay nothing.
 */
#include <gmock/gmock.h>

#include "host/Host.h"
#include "model/Clock.h"
#include "routing/RoutingTest.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

class MessageHost : public Host {
public:
    void messageBox(const std::string& text, const std::string&) override { lastMessage = text; }

    std::string lastMessage;
};

class ShareReward : public RoutingTest {
protected:
    ShareReward() {
        Host::install(std::make_unique<MessageHost>());
        // A frozen clock keeps both shares of a round on one day, even when the test runs over
        // midnight.
        Clock::freezeAt(Clock::now());
        signInAsNewWeChatUser("wx1");
    }
    ~ShareReward() override {
        Host::install(nullptr);
        Clock::reset();
    }

    std::string share(WxShareScene target) {
        UserInfo::getInstance()->shareScene = target;
        network.shareReward();
        // The cast holds because the constructor installed this host.
        return static_cast<MessageHost&>(Host::get()).lastMessage;
    }
};

}  // namespace

TEST_F(ShareReward, MomentsPayOnceADayAndThreeTimesInAll) {
    for (int day = 1; day <= 5; ++day) {
        // On days 4 and 5 both sides are false: the first share must not announce a payment.
        EXPECT_EQ(share(WxShareScene::Moments) == "Your story is shared. You got 50 Stars and 5 Diamonds!", day <= 3)
            << day;
        EXPECT_EQ(share(WxShareScene::Moments), "Your story is shared.");
        // 150 after day 1, 200 after day 2, and 250 from day 3 on.
        EXPECT_EQ(UserInfo::getInstance()->starNum, 100 + 50 * std::min(day, 3));
        Clock::shift(48h);
    }
    EXPECT_EQ(recordOnServer("wx1").starNum, 250);
    EXPECT_EQ(recordOnServer("wx1").diamondNum, 25);
}

TEST_F(ShareReward, OtherTargetsOnlyConfirm) {
    EXPECT_EQ(share(WxShareScene::Chat), "Your story is shared.");
    EXPECT_EQ(share(WxShareScene::Favourites), "Your story is kept in your favourites.");
    EXPECT_EQ(UserInfo::getInstance()->starNum, 100);
    EXPECT_EQ(UserInfo::getSendNum(), 0);
}
