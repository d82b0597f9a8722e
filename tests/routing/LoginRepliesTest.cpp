#include <gmock/gmock.h>

#include "routing/RoutingTest.h"

using namespace testing;

namespace {

class LoginReplies : public RoutingTest {
protected:
    LoginReplies() {
        replies.getUserById.onFailure = [this] { ++failures; };
    }

    static std::string storedUid(UserRowId row) { return MySqlite::user()->getUid(row); }

    int failures = 0;
};

}  // namespace

TEST_F(LoginReplies, AKnownUserIsStoredInTheRowOfTheLoginKind) {
    network.saveUser({{.uid = "G:12345", .starNum = 777}, {5002}});
    UserInfo::getInstance()->loginKind = LoginKind::Account;
    network.checkUser("G:12345", "Mia");
    deliverResults();

    EXPECT_EQ(storedUid(UserRowId::Account), "G:12345");
    EXPECT_EQ(storedUid(UserRowId::WeChat), "");
    EXPECT_EQ(UserInfo::getInstance()->starNum, 777);
    EXPECT_TRUE(UserInfo::getInstance()->isStoryBgIdOwn(2));
    EXPECT_EQ(failures, 0);
}

TEST_F(LoginReplies, AnUnknownUserIsMadeFromWhatTheLoginBrought) {
    network.checkUser("wx1", "Mia");
    EXPECT_EQ(recordOnServer("wx1").name, "Mia");
    EXPECT_EQ(storedUid(UserRowId::WeChat), "wx1");
}

TEST_F(LoginReplies, AnAccountThatTheServerHasLostIsRestoredFromTheDevice) {
    server.replaceReply("saveUser", Server::Reply::refusal());
    signInAsNewWeChatUser("wx1");
    ASSERT_TRUE(MySqlite::user()->setStarNum(640));
    server.behaveNormally();

    network.getUserById("wx1");
    EXPECT_EQ(recordOnServer("wx1").starNum, 640);
    EXPECT_EQ(UserInfo::getInstance()->starNum, 640);
    EXPECT_EQ(UserInfo::getInstance()->name, "Mia");
}

TEST_F(LoginReplies, NoUserIsMadeWithoutAnId) {
    feedReply("getUserById", encrypted("-1"));
    EXPECT_FALSE(MySqlite::user()->isWeixinRecordLocal());
    EXPECT_EQ(failures, 1);
}

TEST_F(LoginReplies, AVisitorIsLeftAlone) {
    UserInfo::getInstance()->loginKind = LoginKind::Visitor;
    network.checkUser("wx1", "Mia");
    deliverResults();

    EXPECT_EQ(storedUid(UserRowId::WeChat) + storedUid(UserRowId::Account), "");
    EXPECT_EQ(failures, 0);
}
