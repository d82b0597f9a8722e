// The smaller tables: likes, purchases, browsing, comments, chat, friends, prizes, crowdfunding and sign-ins.
#include "StorageTest.h"
#include "model/Clock.h"
#include "model/Dates.h"

namespace {

class HistoryTables : public StorageTest {
protected:
    // Runs after the test body while log still exists, so every test with this fixture also
    // demands that no statement logged an error.
    ~HistoryTables() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // The owner is the field that the list method selects by. Each list must hold exactly the one
    // record, so the filled record and the default one, whose owner is empty, need different
    // owners.
    template <class AnyRecord>
    void expectRoundTrip(bool (MySqlite::*insert)(const AnyRecord&),
                         std::vector<AnyRecord> (MySqlite::*list)(const std::string&), std::string AnyRecord::*owner) {
        auto& database = *MySqlite::getInstance();
        for (const auto& record : {filled<AnyRecord>(), AnyRecord{}}) {
            ASSERT_TRUE((database.*insert)(record));
            EXPECT_THAT((database.*list)(record.*owner), ElementsAre(record));
        }
    }

    // Opened with the fixture and closed after the destructor's body. The calls through
    // getInstance() in expectRoundTrip() rely on it, as they open no bracket themselves.
    const MySqlite::Bracket db = MySqlite::user();
};

}  // namespace

TEST_F(HistoryTables, RecordsComeBackAsTheyWereWritten) {
    using namespace Record;
    expectRoundTrip(&MySqlite::insertBuyStory, &MySqlite::getAllBuyStoryInfoList, &BuyStoryInfo::buyUid);
    expectRoundTrip(&MySqlite::insertBrowseStory, &MySqlite::getAllBrowseStoryInfo, &BrowseStoryInfo::browseUid);
    expectRoundTrip(&MySqlite::insertFriendReceiveInfo, &MySqlite::getFriendReceiveInfoByUid,
                    &FriendReceiveInfo::receiveUid);
    expectRoundTrip(&MySqlite::insertCrowdfundingInfo, &MySqlite::getAllCrowdfundingInfoByUid, &CrowdfundingInfo::uid);
    expectRoundTrip(&MySqlite::insertSupportCrowdfundingInfo, &MySqlite::getAllSupportCrowdfundingInfo,
                    &CrowdfundingSupportInfo::supportUid);

    auto message = filled<ChatInfo>();
    // getChatInfo() is given the other person alone and takes the current user as the second one,
    // so the message has to be this user's.
    message.sendUid = uid;
    db->insertChatInfo(message);
    EXPECT_THAT(db->getChatInfo(message.receiveUid), ElementsAre(message));

    auto prize = filled<PrizeInfo>();
    db->insertPrizeInfo(prize);
    // The description isn't read back, so the expected record goes without it.
    prize.prizeDesc.clear();
    EXPECT_EQ(db->getPrizeInfo(prize.id), prize);

    // The tables that are only asked whether a pair is there.
    for (const auto& like : {filled<UpInfo>(), UpInfo{}}) {
        ASSERT_TRUE(db->insertUpStory(like.storyId, like.upUid));
        EXPECT_THAT(db->getAllUpStory(like.upUid), ElementsAre(like.storyId));
        EXPECT_TRUE(db->isUpStory(like.storyId, like.upUid));
    }
    for (const auto& signIn : {filled<SignInInfo>(), SignInInfo{}}) {
        ASSERT_TRUE(db->insertSignInInfo(signIn));
        EXPECT_TRUE(db->isSomeDaySignIn(signIn.uid, signIn.signInTime));
    }
    for (const auto& shopProp : {filled<ShopPropInfo>(), ShopPropInfo{}}) {
        ASSERT_TRUE(db->insertShopProp(shopProp.uid, shopProp.shopPropId));
        EXPECT_TRUE(db->isHaveShopPropById(shopProp.uid, shopProp.shopPropId));
    }
    // The list takes no uid and so holds the props of both records, the second being the default's
    // 0.
    EXPECT_THAT(db->getAllShopPropList(), ElementsAre(filled<ShopPropInfo>().shopPropId, 0));
}

TEST_F(HistoryTables, LikesAndPurchasesBelongToOneUser) {
    db->insertUpStory("s", uid);
    db->insertBuyStory({"old", "author", uid, "2018-01-01 00:00:00"});
    db->insertBuyStory({"new", "author", uid, "2018-01-02 00:00:00"});
    EXPECT_TRUE(db->isUpStory("s", uid) && db->isBuyStory("old", uid));
    EXPECT_FALSE(db->isUpStory("s", "author") || db->isBuyStory("old", "author"));
    EXPECT_THAT(db->getAllUpStory(uid), ElementsAre("s"));
    EXPECT_THAT(each(db->getAllBuyStoryInfoList(uid), &UserInfo::BuyStoryInfo::storyId), ElementsAre("new", "old"));
}

TEST_F(HistoryTables, PlayingAgainMovesAStoryToTheFrontOfTheHistory) {
    db->insertBrowseStory({.storyId = "a", .browseUid = uid, .browseTime = "2018-01-01 00:00:00"});
    db->insertBrowseStory({.storyId = "b", .browseUid = uid, .browseTime = "2018-01-02 00:00:00"});
    // The same story in someone else's history shows that moving and deleting go by story and user
    // together.
    db->insertBrowseStory({.storyId = "a", .browseUid = "other"});
    EXPECT_THAT(db->getAllBrowseStoryId(uid), ElementsAre("b", "a"));
    db->updateBrowseStoryTime("a", uid, "2018-01-03 00:00:00");
    EXPECT_THAT(db->getAllBrowseStoryId(uid), ElementsAre("a", "b"));
    db->deleteBrowseStory("a", uid);
    EXPECT_FALSE(db->isBrowseStory("a", uid));
    EXPECT_TRUE(db->isBrowseStory("a", "other"));
}

// Nothing on the device writes comments, so the test writes the row, each text as its bytes.
TEST_F(HistoryTables, ACommentIsReadBackWhateverItsTextsHold) {
    for (auto comment : {filled<UserInfo::CommentInfo>(), UserInfo::CommentInfo{}}) {
        comment.type = CommentType::Reply;
        std::vector<std::string> values;
        // The row is inserted without column names, so forEachField() must visit the fields in the
        // order of the table's columns.
        forEachField(comment, [&]<class Value>(const char*, const Value& value) {
            if constexpr (std::is_same_v<Value, std::string>) {
                std::string hex;
                for (const unsigned char byte : value) hex += fmt::format("{:02x}", byte);
                // Written as hex, a text needs no escaping: "it's" becomes CAST(X'69742773' AS
                // TEXT).
                values.push_back(fmt::format("CAST(X'{}' AS TEXT)", hex));
            } else {
                values.push_back(std::to_string(static_cast<int>(value)));
            }
        });
        device.runOnUserDatabase(fmt::format("INSERT INTO t_comment VALUES ({})", fmt::join(values, ", ")));
        EXPECT_THAT(db->getSendCommentByUid(comment.sendUid), ElementsAre(comment));
        EXPECT_THAT(db->getReceiveCommentByUid(comment.receiveCommentUid), ElementsAre(comment));
    }
}

TEST_F(HistoryTables, ACommentIsReceivedByTheAuthorOfWhatItAnswers) {
    device.runOnUserDatabase(
        "INSERT INTO t_comment (commentId, sendUid, type, receiveStoryUid, receiveCommentUid) "
        "VALUES ('a', 'x', 0, 'me', 'x'), ('b', 'x', 1, 'me', 'x'), ('c', 'me', 1, 'x', 'me')");
    // Type 0 is received by receiveStoryUid and type 1 by receiveCommentUid. So 'b' answers x's
    // comment under my story and isn't mine to receive, while 'c', my reply to my own comment,
    // counts as both sent and received.
    EXPECT_THAT(each(db->getReceiveCommentByUid("me"), &UserInfo::CommentInfo::commentId), ElementsAre("a", "c"));
    EXPECT_THAT(each(db->getSendCommentByUid("me"), &UserInfo::CommentInfo::commentId), ElementsAre("c"));
}

TEST_F(HistoryTables, AConversationIsReadAndDeletedOnItsOwn) {
    db->insertChatInfo({"late", "tom", uid, "2018-01-10 00:00:00"});
    // The same moment as that of "same", written without zeros. Compared as text it would come
    // after "2018-01-10", so the times have to be read as dates; of two equal ones the first
    // inserted comes first.
    db->insertChatInfo({"mine", uid, "tom", "2018-1-2 00:00:00"});
    db->insertChatInfo({"same", "tom", uid, "2018-01-02 00:00:00"});
    db->insertChatInfo({"ann", "ann", uid});
    db->insertChatInfo({"theirs", "tom", "ann"});
    EXPECT_THAT(each(db->getChatInfo("tom"), &UserInfo::ChatInfo::chatId), ElementsAre("mine", "same", "late"));
    // Received messages alone count as unread: "late" and "same" make 2, while "mine" is left out
    // here and keeps isRead 0 when the others are marked.
    EXPECT_EQ(db->getNotReadChatNum("tom"), (UserInfo::ChatNotRead{"tom", 2}));
    db->setNotReadToRead("tom");
    EXPECT_THAT(each(db->getChatInfo("tom"), &UserInfo::ChatInfo::isRead), ElementsAre(0, 1, 1));
    db->deleteChatInfo("tom");
    EXPECT_EQ(db->getChatNum("tom"), 0);
    EXPECT_EQ(db->getNotReadChatNum("ann").count, 1);
    EXPECT_TRUE(db->haveChat("theirs"));
}

TEST_F(HistoryTables, FriendRequestsAreNewestFirstAndChangeOneFieldAtATime) {
    UserInfo::FriendReceiveInfo older{.receiveId = "a", .receiveUid = uid, .sendUid = "tom", .sendTime = "2018-01-01"};
    UserInfo::FriendReceiveInfo newer{.receiveId = "b", .receiveUid = uid, .sendUid = "tom", .sendTime = "2018-01-02"};
    db->insertFriendReceiveInfo(older);
    db->insertFriendReceiveInfo(newer);
    // The assignment passes the value on and also puts it in the expected record, so the two can't
    // differ.
    db->setFriendReceiveResult("a", older.result = FriendAnswer::Refused);
    db->setIsReadFriendReceive("b", newer.isRead = 1);
    // This one goes by the sender, so both of tom's requests change.
    db->setFriendReceiveUploadStoryNum("tom", older.sendUploadStoryNum = newer.sendUploadStoryNum = 4);
    EXPECT_THAT(db->getFriendReceiveInfoByUid(uid), ElementsAre(newer, older));
}

TEST_F(HistoryTables, APrizeLastsThroughItsFinalSecond) {
    // Midnight is one second after the first three prizes end and the very moment at which prize 2
    // ends, which still counts as running.
    Clock::freezeAt(std::chrono::seconds(Global::getSec("2018-01-02")));
    for (const int id : {1, 0, -1}) db->insertPrizeInfo({.id = id, .endTime = "2018-01-01 23:59:59"});
    db->insertPrizeInfo({.id = 2, .endTime = "2018-01-02 00:00:00"});
    db->setPrizeGet(2, 1);
    // Of the ended prizes, 1 and 0 are left out of the list, while -1 is listed despite its end.
    EXPECT_THAT(each(db->getAllReadPrizeInfo(), &UserInfo::PrizeInfo::id), ElementsAre(-1, 2));
    EXPECT_THAT(each(db->getAllReadPrizeInfo(), &UserInfo::PrizeInfo::isGet), ElementsAre(0, 1));

    user.uid = "other";
    EXPECT_THAT(db->getAllReadPrizeInfo(), IsEmpty());
    // Deleting is limited to the current user, so this call under another uid leaves prize 1 in
    // place.
    db->deleteAllTimePrizeInfo();
    user.uid = uid;
    EXPECT_TRUE(db->havePrize(1));
    db->deleteAllTimePrizeInfo();
    // Of the ended prizes only 1, with its positive id, is deleted; 0 and -1 stay.
    EXPECT_EQ(device.askUserDatabase("SELECT group_concat(prizeId) FROM t_user_prize"), "0,-1,2");
}

TEST_F(HistoryTables, AProjectsFormAndItsStateAreWrittenApart) {
    auto project = filled<UserInfo::CrowdfundingInfo>();
    const auto id = project.crowdfundingId;
    db->insertCrowdfundingInfo(project);
    // The record passed here has just its id, title and desc set. Its empty itemInfo is written
    // over the stored one, but the other fields at their defaults, such as status and money, must
    // not be.
    db->updateCrowdfundingInfo({.crowdfundingId = id, .title = project.title = "t", .desc = project.desc = "d"});
    project.itemInfo.clear();
    EXPECT_THAT(db->getAllCrowdfundingInfoByUid(project.uid), ElementsAre(project));

    db->setCrowdfundingStatus(id, project.status = CrowdfundingStatus::Submitted);
    db->setCrowdfundingVerdict(id, project.verdict = "v");
    db->setCrowdfundingMoney(id, project.money = 9);
    db->setCrowdfundingSubmitTime(id, project.submitTime = "now");
    db->setCrowdStartAndEndTime(id, project.startTime = "start", project.endTime = "end");
    EXPECT_THAT(db->getAllCrowdfundingInfoByUid(project.uid), ElementsAre(project));
    EXPECT_EQ(db->getCrowdfundingStatus(id), CrowdfundingStatus::Submitted);

    db->insertSupportCrowdfundingInfo({uid, id});
    db->insertSupportCrowdfundingInfo({"other", id});
    db->setSupportCrowdfundingResult(id, uid, 1);
    EXPECT_EQ(db->getSupportCrowdfundingResult(id, uid), 1);
    EXPECT_EQ(db->getSupportCrowdfundingResult(id, "other"), 0);
    EXPECT_TRUE(db->haveCrowdfunding(id) && db->isSupportCrowdfunding(id, "other"));
}

TEST_F(HistoryTables, JanuaryDoesNotTakeInOctober) {
    // "2018-1" also begins "2018-10-5", so the month must be matched up to its dash. The day
    // written with zeros isn't listed either: the match is on the form without them.
    for (const auto* day : {"2018-1-5", "2018-10-5", "2018-01-06"}) db->insertSignInInfo({uid, day});
    db->insertSignInInfo({"other", "2018-1-7"});
    EXPECT_THAT(db->getSignInTimeByMonth(uid, 1, 2018), ElementsAre("2018-1-5"));
    EXPECT_FALSE(db->isSomeDaySignIn(uid, "2018-1-7"));
    Clock::freezeAt(std::chrono::seconds(Global::getSec("2018-01-05")));
    EXPECT_TRUE(db->isTodaySignIn(uid));
}
