/*
 * Feeds handwritten reply bodies to rows of the reply table and checks what a receiver hears: a
 * value, a failure or nothing. The fixture puts a Listener on one row, passes the body to
 * feedReply under that row's tag and then reads what the listener has recorded, so no test here
 * calls a request method. The tests are grouped by the shape of the reply: lists, ranking pages,
 * single records, bare values, encrypted users and downloads. Two of them also read the captured
 * log, to tell text that can't be parsed from text that parses into the wrong shape.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/Network.h"

using namespace testing;
using namespace std::string_literals;

namespace {

// Nothing means that neither a value nor a failure was heard, which for some rows is the expected
// answer to a bad body.
enum Outcome { Nothing, Failure, Delivered };

class Replies : public Test {
protected:
    template <class Row>
    static Outcome outcomeOf(Row& row, const std::string& body) {
        const Listener listener(row);
        feedReply(row.tag(), body);
        // One reply gives a value or a failure, not both and not two of a kind, so the sum is 0 or
        // 1.
        EXPECT_LE(listener.heard.size() + listener.failures, 1);
        return listener.failures ? Failure : listener.heard.empty() ? Nothing : Delivered;
    }

    template <class Row>
    static typename Row::Value valueOf(Row& row, const std::string& body, const std::string& header = "") {
        const Listener listener(row);
        feedReply(row.tag(), body, header);
        // EXPECT_EQ lets the function go on, so the next line must not call front() on an empty
        // list; it falls back to a default value.
        EXPECT_EQ(listener.heard.size(), 1) << row.tag();
        return listener.heard.empty() ? typename Row::Value() : listener.heard.front();
    }

    // Tries four bodies on each row: the refusal "-1", an object where a list belongs, a list that
    // is cut off, and an empty list. The second and third must share one outcome, and the empty
    // list must always be delivered.
    template <class... Row>
    static void expectLists(Outcome onRefusal, Outcome onUnreadable, Row&... rows) {
        const auto expectList = [&](auto& row) {
            // All rows run through the same four checks, so a failure message needs the tag to say
            // which row it was.
            SCOPED_TRACE(row.tag());
            EXPECT_EQ(outcomeOf(row, "-1"), onRefusal);
            EXPECT_EQ(outcomeOf(row, "{}"), onUnreadable);
            EXPECT_EQ(outcomeOf(row, "[{"), onUnreadable);
            EXPECT_EQ(outcomeOf(row, "[]"), Delivered);
        };
        (expectList(rows), ...);
    }

    // Members are built from top to bottom, so the session exists before the reference to the
    // reply table is taken.
    NetworkSession session{""};
    LogCapture log;
    ReplyTable& replies = NetworkUtil::getInstance()->replies();
};

}  // namespace

TEST_F(Replies, EachListHasItsOwnWayWithAReplyThatHoldsNoList) {
    expectLists(Delivered, Delivered, replies.getUserStoryList, replies.getStoryListByName, replies.getUserListByName,
                replies.getRecommendedDaily, replies.getCheckStoryList, replies.getClassifyList,
                replies.getClassifySearchList, replies.getMyStoryList, replies.getCommentListBySendUid,
                replies.getCommentListByStoryUid, replies.friendList, replies.getFriendEvent, replies.getHallofameList,
                replies.getWaitPeopleList, replies.getOrderListByUid, replies.getOrderListByIncomeUid,
                replies.getGoodsList, replies.getAllCrowdList, replies.getSignInListByUid, replies.getReadStoryList,
                replies.activityInfo);
    // A refusal is a failure here, but an unreadable list still reaches the receiver as a value.
    expectLists(Failure, Delivered, replies.getBoutiqueStoryList, replies.getShopPropListByUid,
                replies.getDailyTipList);
    expectLists(Failure, Nothing, replies.getBuyStoryList, replies.getCrowdListByUid,
                replies.getCrowdSupportListBySupportUid, replies.getUpListByUpUid, replies.getBrowseStoryList);
    // These rows stay silent on all three bad bodies, so a receiver that waits for them hears only
    // of a real list, even an empty one.
    expectLists(Nothing, Nothing, replies.getCommentListByStoryId, replies.getRewardList,
                replies.getPsychologyTeacherList, replies.getCommentTeacherList, replies.getInviteList,
                replies.getExpertCommentList);
}

TEST_F(Replies, SomeListsAreNarrowedOnTheWay) {
    // Of the statuses 1, 2 and 7, only the story with 2 comes through.
    EXPECT_THAT(valueOf(replies.getUserStoryList, R"([{"status":1},{"status":2,"storyId":"b"},{"status":7}])"),
                ElementsAre(Field(&UserInfo::StoryInfo::storyId, "b")));
    EXPECT_THAT(valueOf(replies.getShopPropListByUid, R"([{"uid":"u","shopPropId":3},{"shopPropId":7}])"),
                ElementsAre(3, 7));
    // Tips keep the order of the reply, not that of their ids: id 2 comes first and so does "b".
    EXPECT_THAT(valueOf(replies.getDailyTipList, R"([{"id":2,"tip":"b"},{"id":1,"tip":"a"}])"), ElementsAre("b", "a"));
    // This reply is comma-separated text, not JSON. The empty field and the "x" are dropped, and
    // the numbers 4 and -9 stay.
    EXPECT_THAT(valueOf(replies.getPrizeHistory, "4,,-9,x"), ElementsAre(4, -9));
}

TEST_F(Replies, ARankingPageSaysWhatCame) {
    // Refusals and unreadable pages arrive as values too: valueOf expects exactly one value, and
    // the page's kind tells the cases apart.
    EXPECT_THAT(valueOf(replies.upNum, R"([{},{}])").stories, SizeIs(2));
    EXPECT_EQ(valueOf(replies.upNum, "[]").kind, RankingPage::Kind::Stories);
    EXPECT_EQ(valueOf(replies.reward, "-1").kind, RankingPage::Kind::Refused);
    EXPECT_EQ(valueOf(replies.nominate, "").kind, RankingPage::Kind::Unreadable);
    EXPECT_THAT(log.errors, ElementsAre("parse Json Error:storyRecommendCallback--->1"));
}

TEST_F(Replies, ARecordOfTheWrongShapeReachesNobody) {
    EXPECT_EQ(outcomeOf(replies.getVideoTutorial, "-1"), Failure);
    EXPECT_EQ(outcomeOf(replies.getVideoTutorial, "[{}]"), Nothing);
    // "[{}]" is valid JSON of the wrong shape and leaves no log entry, while the empty body below
    // does. The check has to stand between the two feeds to show that.
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(outcomeOf(replies.getVideoTutorial, ""), Nothing);
    EXPECT_THAT(log.errors, ElementsAre("parse Json Error:getVideoTutorialCallback--->1"));
}

TEST_F(Replies, AStoryThatAListWaitsForFailsWhenItIsUnreadable) {
    EXPECT_EQ(outcomeOf(replies.getStoryInfoById, "[{}]"), Failure);
    EXPECT_EQ(outcomeOf(replies.getStoryInfoByIdOther, "{\"sto"), Failure);
    // The shop and the gift panel open only once each of their books has answered.
    EXPECT_EQ(outcomeOf(replies.getReadStoryById, "{\"rea"), Failure);
    EXPECT_EQ(outcomeOf(replies.getReadStoryById, "[{}]"), Failure);
}

TEST_F(Replies, BareValues) {
    EXPECT_EQ(outcomeOf(replies.checkNet, "A"), Delivered);
    // The comparison is exact: a small letter or a leading blank is already a failure.
    for (const char* body : {"a", " A", "", "-1"}) EXPECT_EQ(outcomeOf(replies.checkHotUpdateNet, body), Failure);

    EXPECT_EQ(outcomeOf(replies.saveStory, ""), Delivered);
    EXPECT_EQ(outcomeOf(replies.saveStory, "-1"), Failure);
    // The version row passes "-1" on as text, whereas the time row below takes it for a refusal.
    EXPECT_EQ(valueOf(replies.getVersion, "-1"), "-1");
    // The s suffix keeps the zero byte, so the body is three bytes long and must arrive uncut.
    EXPECT_EQ(valueOf(replies.getNetTime, "a\0b"s), "a\0b"s);
    EXPECT_EQ(outcomeOf(replies.getNetTime, "-1"), Failure);

    EXPECT_FALSE(valueOf(replies.isBlackListUser, "0"));
    EXPECT_TRUE(valueOf(replies.isBlackListUser, "yes"));
    EXPECT_EQ(outcomeOf(replies.isBlackListUser, "-1"), Failure);

    EXPECT_EQ(valueOf(replies.getIsSecondNameOnly, "2"), 2);
    // Read as 0, such a reply would say that the nickname is free.
    for (const char* body : {"", "<html>", "-1"}) EXPECT_EQ(outcomeOf(replies.getIsSecondNameOnly, body), Failure);
}

TEST_F(Replies, UserRecordsAreDecrypted) {
    EXPECT_THAT(valueOf(replies.getFriendInfoById, encrypted(R"({"propList":[3,5001]})")).propList,
                ElementsAre(3, 5001));
    // The refusal is encrypted like a record, so it is recognised only after decryption.
    EXPECT_EQ(outcomeOf(replies.getOtherInfoByUid, encrypted("-1")), Failure);
    EXPECT_EQ(outcomeOf(replies.getOnlineStatusByUid, R"({"uid":"plain"})"), Nothing);
}

TEST_F(Replies, TheLoginHearsOfAUserOfNoUserOrOfAFailure) {
    EXPECT_EQ(valueOf(replies.getUserById, encrypted(R"({"uid":"wx1"})")).value().uid, "wx1");
    // An encrypted "-1" says that there is no such user and is delivered as an empty value. The
    // same "-1" in plain text is one of the failures below.
    EXPECT_EQ(valueOf(replies.getUserById, encrypted("-1")), std::nullopt);
    for (const std::string& body :
         {""s, "-1"s, "sixteen letters!"s, encrypted("[]"), encrypted("{"), encrypted(R"({"uid":5})")}) {
        EXPECT_EQ(outcomeOf(replies.getUserById, body), Failure) << body;
    }
}

TEST_F(Replies, ADownloadIsNamedByItsHeader) {
    // The name loses its folders, with either kind of slash, and its .mp3 ending, even a doubled
    // one. A name of dots alone, an empty one or another ending gives no file, and an .mp3 in a
    // later header line doesn't count.
    const std::pair<std::string, std::string> cases[] = {
        {"filename=s1_2.mp3\r\n", "s1_2"},
        {"filename=a.mp3.mp3\r\n", "a"},
        {"filename=../../etc/a.mp3\r\n", "a"},
        {"filename=c:\\x\\a.mp3\r\n", "a"},
        {"filename=x/...mp3\r\n", "(none)"},
        {"filename=.mp3\r\n", "(none)"},
        {"filename=a.wav\r\n", "(none)"},
        {"filename=a.wav\r\nLink: b.mp3\r\n", "(none)"},
        {"\r\n", "(none)"},
    };
    for (const auto& [line, name] : cases) {
        const auto file =
            valueOf(replies.getRecord, "bytes", "HTTP/1.1 200 OK\r\nContent-Disposition: attachment;" + line);
        EXPECT_EQ(file ? file->name : "(none)", name) << line;
    }
    // A refusal gives an empty value although the header names a usable file.
    EXPECT_FALSE(valueOf(replies.getRecord, "-1", "filename=a.mp3"));
}
