/*
 * Checks how the account's row and the things its user owns are stored, replaced and loaded. The
 * fixture's account refers to the live user object, so it follows each load and update, and a test
 * that needs an earlier state takes a copy first. Records as the server would send them are
 * generated from a seed: the same seed means the same user again, another seed a different one.
 * Reading back through a load is what shows that a value reached the database and not just memory.
 */
#include "StorageTest.h"
#include "model/Dates.h"

namespace {

class UserTable : public StorageTest {
protected:
    // The generated list of owned things and the expiry text are replaced, since the tests need
    // ids they can name and a date in place of filler text.
    static UserInfo::UserData serverRecord(int seed, std::vector<int> propList) {
        auto record = filled<UserInfo::UserData>(seed);
        record.id = UserRowId::None;
        record.VIPexpireTime = "2027-3-1";
        record.propList = std::move(propList);
        return record;
    }

    // A reference and not a copy: it shows the user as the last load or update left it.
    const Record::Account& account = user;
};

}  // namespace

TEST_F(UserTable, AVisitorStartsWithTheDefaultsAndIsNeverReplaced) {
    // Fields not listed must have their default values, so a new field with another starting value
    // has to be added here.
    EXPECT_EQ(account, (Record::Account{.uid = uid,
                                        .name = "Mia",
                                        .VIPexpireTime = Global::getCurrentTimeHorizontal(),
                                        .level = 1,
                                        .starNum = 100,
                                        .diamondNum = 10,
                                        .maxRecordDuration = 600,
                                        .maxStoryPage = 2,
                                        .maxUploadStoryNum = 20}));
    EXPECT_FALSE(MySqlite::user()->isVisitorFirstLanding());
    EXPECT_FALSE(MySqlite::user()->isWeixinRecordLocal());
    // A second visitor is refused, and the next line shows that the first one's uid is still in
    // the row.
    EXPECT_FALSE(MySqlite::user()->initVisitorDB("Tom"));
    EXPECT_EQ(MySqlite::user()->getUid(UserRowId::Visitor), uid);
}

TEST_F(UserTable, TheServersRecordReplacesItsRowAndWhatItOwns) {
    // Owning and being charged for are separate facts. Item 2 and background 3 cost something but
    // are not owned, item 1 is owned and free, and background 2 is owned without being in this
    // catalogue.
    device.runOnCatalogue(
        "INSERT INTO t_item (itemId, isCharge) VALUES (1, 0), (2, 1);"
        "INSERT INTO t_storybg (storyBgId, isCharge) VALUES (3, 1)");
    const auto database = MySqlite::user();
    // Background 2 travels as 5002, because the kind is coded as an offset on the id.
    ASSERT_TRUE(database->updateDB(serverRecord(100, {1, 5002})));
    EXPECT_EQ(account, Record::Account(serverRecord(100, {})));
    EXPECT_TRUE(user.isItemOwn(1) && user.isStoryBgIdOwn(2) && user.isItemCharge(2) && user.isStoryBgCharge(3));
    EXPECT_FALSE(user.isItemCharge(1));

    // The same user again with a shorter list: the list replaces what was owned and is not added
    // to it.
    ASSERT_TRUE(database->updateDB(serverRecord(100, {7})));
    EXPECT_THAT(user.ownedItems, ElementsAre(7));

    auto another = serverRecord(200, {});
    another.rewardMoney = 12.3456789;
    ASSERT_TRUE(database->updateDB(another));
    // The amount comes back rounded to six decimal places here, so the expected record is adjusted
    // before the comparison.
    another.rewardMoney = 12.345679;
    EXPECT_EQ(account, Record::Account(another));
    EXPECT_THAT(user.ownedItems, IsEmpty());

    ASSERT_TRUE(database->updateGameCenterDB(serverRecord(300, {})));
    // Three calls of updateDB, for two different users, have shared one row. The Game Center
    // record has its own, and the visitor's is the third.
    EXPECT_EQ(device.askUserDatabase("SELECT group_concat(id) FROM t_user"), "1,2,3");
}

// The things 3, 4 and 5 fail in turn, so the update breaks at the first, a middle and the last
// one. When 5 fails, 3 and 4 may already be in, and they must go again together with the changed
// star count.
TEST_F(UserTable, AFailureAtAnyOwnedThingChangesNothing) {
    const auto stored = serverRecord(100, {1, 2});
    ASSERT_TRUE(MySqlite::user()->updateDB(stored));
    auto newer = stored;
    newer.starNum = 0;
    newer.propList = {3, 4, 5};
    for (const int failing : newer.propList) {
        // SQLite's RAISE(FAIL) stops the statement but neither undoes earlier changes nor ends the
        // transaction, so the undoing is left to updateDB. The old trigger is dropped first
        // because the name is used again in each round.
        device.runOnUserDatabase(
            fmt::format("DROP TRIGGER IF EXISTS fault; CREATE TRIGGER fault BEFORE INSERT ON t_user_props "
                        "WHEN NEW.propId = {} BEGIN SELECT RAISE(FAIL, 'disk full'); END",
                        failing));
        EXPECT_FALSE(MySqlite::user()->updateDB(newer));
        // Loads the row afresh, so the checks below see what is stored and not what the failed
        // update left in memory.
        ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::WeChat));
        EXPECT_EQ(user.starNum, stored.starNum);
        EXPECT_THAT(user.ownedItems, ElementsAre(1, 2));
    }
}

TEST_F(UserTable, AFailedRowWriteLogsNoValue) {
    device.runOnUserDatabase("DROP TABLE t_user_props");
    EXPECT_FALSE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_THAT(
        log.errors,
        ElementsAre("--initVisitorUserInfoFromDB--select data t_user_props, error:no such table: t_user_props"));

    // ElementsAre wants exactly one message, so the one from the failed load has to go first.
    log.errors.clear();
    // With only two columns left the insert can't succeed. The filled texts contain the emoji, so
    // its absence from the log shows that the message quotes the statement without those values.
    device.runOnUserDatabase("DROP TABLE t_user; CREATE TABLE t_user (id, uid)");
    EXPECT_FALSE(MySqlite::user()->updateDB(serverRecord(100, {})));
    EXPECT_THAT(log.errors,
                ElementsAre(testing::AllOf(StartsWith("--updateDB--insert data t_user error:"),
                                           HasSubstr(", sql :INSERT INTO t_user ("), testing::Not(HasSubstr("😀")))));
}

TEST_F(UserTable, EachSetterWritesItsOwnColumnOfTheSignedInUser) {
    const auto db = MySqlite::user();
    // A copy, because the next line turns account into the server's user. The end of the test uses
    // it to show that the setters left the visitor's row alone.
    const auto visitor = account;
    ASSERT_TRUE(db->updateDB(serverRecord(100, {})));
    auto wanted = account;
    const auto fresh = filled<Record::Account>(500);
    // A field of the contract is the account's too.
    const auto set = [&](auto setter, auto field) {
        wanted.*field = fresh.*field;
        EXPECT_TRUE((MySqlite::getInstance()->*setter)(fresh.*field));
    };
    using A = Record::Account;
    using M = MySqlite;
    set(&M::setCardId, &A::cardId);
    set(&M::setCardName, &A::cardName);
    set(&M::setBirthday, &A::birthday);
    set(&M::setPhone, &A::phone);
    set(&M::setEmail, &A::email);
    set(&M::setAddress, &A::address);
    set(&M::setCashPassword, &A::cashPassword);
    set(&M::setLevel, &A::level);
    set(&M::setStarNum, &A::starNum);
    set(&M::setDiamondNum, &A::diamondNum);
    set(&M::setStoryNum, &A::storyNum);
    set(&M::setUploadStoryNum, &A::uploadStoryNum);
    set(&M::setIsCheck, &A::isCheck);
    set(&M::setIsVIP, &A::isVIP);
    set(&M::setHaveAd, &A::haveAD);
    set(&M::setOnline, &A::onLine);
    set(&M::setTotalRewardMoney, &A::rewardMoney);
    set(&M::setSignStatus, &A::signStatus);
    set(&M::setSignTime, &A::signTime);
    set(&M::setIsBlackUser, &A::isBlackUser);
    set(&M::setIsInviteTeacher, &A::isInviteTeacher);
    set(&M::setWaitCount, &A::waitCount);
    set(&M::setMaxRecordDuration, &A::maxRecordDuration);
    set(&M::setMaxStoryPaget, &A::maxStoryPage);
    set(&M::setMaxUploadStoryNum, &A::maxUploadStoryNum);
    set(&M::setGiftStarNum, &A::giftStarNum);
    set(&M::setGiftDiamondNum, &A::giftDiamondNum);
    set(&M::setBuyGiftNum, &A::buyGiftNum);
    set(&M::setBuyGiftTime, &A::buyGiftTime);
    set(&M::setRealname, &A::realname);
    set(&M::setIdentifyId, &A::identifyId);
    set(&M::setSecondName, &A::secondName);
    set(&M::setShowName, &A::showName);
    set(&M::setWheatNum, &A::wheatNum);
    // The setters may have changed the user in memory as well, so the row is loaded again before
    // the comparison. A setter that wrote the wrong column would show here.
    ASSERT_TRUE(db->initVisitorUserInfoFromDB(UserRowId::WeChat));
    EXPECT_EQ(account, wanted);

    // The assignments inside the call update the expected account with the same values that are
    // stored.
    EXPECT_TRUE(db->setVIPexpireTime(wanted.isVIP = 1, wanted.VIPexpireTime = "2030-01-01"));
    ASSERT_TRUE(db->initWeixinUserInfoFromDB(wanted.uid));
    EXPECT_EQ(account, wanted);

    ASSERT_TRUE(db->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_EQ(account, visitor);
}

// The ids 1 to 6 differ so that each offset can be read off: background 2 becomes 5002, prop 3
// becomes 6003, and read story 6 becomes 10006. Shop prop 7 is missing from the list and is asked
// for by user instead.
TEST_F(UserTable, OwnedThingsAreStoredUnderTheirKindsOffset) {
    const auto db = MySqlite::user();
    EXPECT_TRUE(db->insertItem(1) && db->insertStoryBg(2) && db->insertProp(3) && db->insertHelp(GuideId{4}) &&
                db->insertPrize(5) && db->insertReadStory(6) && db->insertShopProp(uid, 7));
    EXPECT_EQ(device.askUserDatabase("SELECT group_concat(propId) FROM t_user_props WHERE uid = '" + uid + "'"),
              "1,5002,6003,7004,8005,10006");
    EXPECT_TRUE(db->isHaveShopPropById(uid, 7));
    EXPECT_FALSE(db->isHaveShopPropById("other", 7));
}

// The shop props that the user bought come back with the account, those of another user's do not.
TEST_F(UserTable, ShopPropsBoughtBeforeAreOwnedAfterLoading) {
    const auto db = MySqlite::user();
    ASSERT_TRUE(db->insertShopProp(uid, 7) && db->insertShopProp("other", 8));
    // Emptied so that the 7 found below can only have come from the load.
    user.ownedShopProps.clear();
    ASSERT_TRUE(db->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_THAT(user.ownedShopProps, ElementsAre(7));
}
