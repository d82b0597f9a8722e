/*
 * Checks what a login's replies do to UserInfo, to the rows of the device's user database and to
 * the record on the server. A test either prepares the server and makes the request, or feeds a
 * reply straight in. Requests are answered later, so their results are delivered, directly or by
 * recordOnServer, before the state is compared.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

#include "model/AccountRange.h"
#include "model/Dates.h"
#include "protocol/wire/Json.h"
#include "routing/RoutingTest.h"
#include "storage/Wallet.h"
#include "support/Holdings.h"

using namespace testing;

namespace {

class LoginReplies : public RoutingTest {
protected:
    LoginReplies() {
        // Counted so that a test can tell a refused reply from one that was quietly ignored.
        replies.getUserById.onFailure = [this] { ++failures; };
    }

    static std::string storedUid(UserRowId row) { return MySqlite::user()->getUid(row); }

    int failures = 0;
};

}  // namespace

TEST_F(LoginReplies, AKnownUserIsStoredInTheRowOfTheLoginKind) {
    // Owned id 5002 is what isStoryBgIdOwn(2) finds below.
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
    // recordOnServer delivers the check's results before it looks, so the row read after it is
    // already written.
    EXPECT_EQ(recordOnServer("wx1").name, "Mia");
    EXPECT_EQ(storedUid(UserRowId::WeChat), "wx1");
}

TEST_F(LoginReplies, AnAccountThatTheServerHasLostIsRestoredFromTheDevice) {
    // With saveUser refused, the sign-in leaves its record on the device alone, and the later
    // request finds none on the server.
    server.replaceReply("saveUser", Server::Reply::refusal());
    signInAsNewWeChatUser("wx1");
    ASSERT_TRUE(MySqlite::user()->setStarNum(640));
    server.behaveNormally();

    network.getUserById("wx1");
    EXPECT_EQ(recordOnServer("wx1").starNum, 640);
    EXPECT_EQ(UserInfo::getInstance()->starNum, 640);
    EXPECT_EQ(UserInfo::getInstance()->name, "Mia");
}

// The server keeps a record as a client sent it. On a new device the hub showed -50 diamonds and a crown to 2099, and
// the next prize overflowed the stars.
TEST_F(LoginReplies, ARecordIsAdoptedOnlyWithinWhatAnAccountHolds) {
    UserInfo::getInstance()->loginKind = LoginKind::WeChat;
    const std::string today = Global::getCurrentTimeHorizontal();
    const auto adopt = [&](const UserInfo::UserData& record) {
        feedReply("getUserById", encrypted(Wire::toJson(record)));
        return UserInfo::getInstance();
    };
    // Stars above the cap become 99999999, -50 diamonds become 0, a crown to 2099 is dropped with
    // its expiry set to today, and of the owned ids 0, -6000, 5002, 5002 a single 5002 stays.
    const auto* user = adopt({{.uid = "wx1",
                               .isVIP = 1,
                               .VIPexpireTime = "2099-01-01",
                               .starNum = std::numeric_limits<int>::max(),
                               .diamondNum = -50,
                               .maxUploadStoryNum = std::numeric_limits<int>::max(),
                               .wheatNum = 3},
                              {0, -6000, 5002, 5002}});
    EXPECT_EQ(storedBalances(device), "99999999 0");
    EXPECT_EQ(fmt::format("{} {} {} {}", user->wheatNum, user->isVIP, user->VIPexpireTime, user->maxUploadStoryNum),
              fmt::format("3 0 {} 100000", today));
    EXPECT_EQ(device.askUserDatabase("select group_concat(propId) from t_user_props"), "5002");
    // At the cap there is no room for 50 more, so the change is refused whole.
    EXPECT_FALSE(Wallet::apply({.stars = 50}));
    EXPECT_EQ(user->starNum, AccountRange::kMostCoins);

    // What an account can hold is taken as it is: an expiry within reach, a limit of its own, even a past crown.
    user = adopt({{.uid = "wx1", .isVIP = 1, .VIPexpireTime = "2030-2-28", .maxUploadStoryNum = 0}});
    EXPECT_EQ(fmt::format("{} {} {}", user->isVIP, user->VIPexpireTime, user->maxUploadStoryNum), "1 2030-2-28 0");
    // February has no 30th, and 2037-06-01 is a real day but too far ahead; 2030-2-28 above was
    // taken.
    for (const char* expiry : {"2027-02-30", "tomorrow", "", "2037-06-01"})
        EXPECT_EQ(adopt({{.uid = "wx1", .isVIP = 1, .VIPexpireTime = expiry}})->isVIP, 0) << expiry;
    EXPECT_EQ(failures, 0);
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
