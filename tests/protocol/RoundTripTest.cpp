// Each request goes through the real client to the real server, and what a request wrote is read back by another.
// Downloads make their round trip in tests/routing, where they are stored.
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "server/store/Store.h"
#include "support/Network.h"
#include "support/TestServer.h"

using namespace testing;
using namespace Record;

namespace {

// Holds what JSON must escape (quotes, backslash, line break), what a form must encode (&, +, %)
// and letters outside ASCII, so a missing step on either side changes the text.
const std::string kAwkwardText = "\"Bo\" & 小熊 + 100%\\\n";

// Compares the uid alone, for lists whose other fields are not the point of the test.
MATCHER_P(IsUser, uid, "") {
    return arg.uid == uid;
}

MATCHER_P(IsStory, storyId, "") {
    return arg.storyId == storyId;
}

// Gives every test its own folder, an empty server and the two users ann and ben. Since the world
// is empty, a list can be compared with exactly what the test has written.
class RoundTrip : public Test {
protected:
    RoundTrip() {
        Files::setWritablePath(folder.path());
        // These saves are not waited for; their results come in with the first answer, fails or
        // operate of the test. The names and the level are used again where the server fills in a
        // sender's details.
        for (const char* uid : {"ann", "ben"}) network.saveUser({{.uid = uid, .name = uid, .level = 3}, {5002, 7001}});
    }

    // What the row's receiver hears for the request that was just sent.
    template <class Row>
    static typename Row::Value answer(Row& row) {
        // The listener can follow the request because replies reach the rows only within
        // deliverResults. That call also brings in earlier results, so two requests for the same
        // row must not be pending together: the check below allows one value.
        const Listener listener(row);
        deliverResults();
        EXPECT_EQ(listener.heard.size(), 1) << row.tag();
        return listener.heard.empty() ? typename Row::Value() : listener.heard.front();
    }

    // Gives false for a value as well as for silence, so it is used only to expect a failure.
    static bool fails(ReplyRow& row) {
        bool hasFailed = false;
        row.onFailure = [&] { hasFailed = true; };
        deliverResults();
        // The handler refers to a local variable and must not outlive this call.
        row.onFailure = nullptr;
        return hasFailed;
    }

    void operate(const std::vector<std::string>& words) {
        // A command works on what the server has stored, so requests that are still under way have
        // to arrive first.
        deliverResults();
        server.operate(words);
    }

    // Saves the story as Waiting, checks that the save is confirmed, and then has the operator
    // pass it.
    void publishStory() {
        network.saveStory(story);
        answer(replies.saveStory);
        operate({"pass-story", "s1"});
    }

    TempFolder folder;
    // The server comes before the session, which needs its address, and after the folder.
    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    NetworkUtil& network = *NetworkUtil::getInstance();
    ReplyTable& replies = network.replies();
    // Longer than the forms that HTTP libraries take by default.
    StoryInfo story{.uid = "ann",
                    .storyId = "s1",
                    .storyName = kAwkwardText,
                    .storyInfo = std::string(20'000, ','),
                    .status = StoryStatus::Waiting,
                    .tagList = {22, 27},
                    .isShow = 1};
};

}  // namespace

TEST_F(RoundTrip, TheServerItself) {
    network.checkNet();
    // The value itself is not compared; the check is that answer hears exactly one.
    answer(replies.checkNet);
    network.checkHotUpdateNet();
    answer(replies.checkHotUpdateNet);
    network.getNetTime();
    // The dots stand for any character, so this fixes the length, the separators and the century,
    // as in 2018-11-24 09:00:00, but not the time itself.
    EXPECT_THAT(answer(replies.getNetTime), MatchesRegex("20..-..-.. ..:..:.."));
    network.getVersion();
    EXPECT_EQ(answer(replies.getVersion), AppConstants::kVersion);
}

TEST_F(RoundTrip, Users) {
    const UserData cleo{
        {.uid = "cleo", .name = "Cleo", .brief = kAwkwardText, .starNum = 140, .onLine = 1, .secondName = "Owl"}, {3}};
    network.saveUser(cleo);
    // The reply to checkUser arrives in the row of getUserById.
    network.checkUser("cleo", "");
    // Whole records are compared, so a field that is lost on the way up or down shows here.
    EXPECT_EQ(answer(replies.getUserById), cleo);
    network.getFriendInfoById("cleo");
    EXPECT_EQ(answer(replies.getFriendInfoById), cleo);
    network.getOtherInfoByUid("cleo");
    EXPECT_EQ(answer(replies.getOtherInfoByUid), cleo);
    network.getOnlineStatusByUid("cleo");
    EXPECT_EQ(answer(replies.getOnlineStatusByUid), cleo);

    network.getUserById("nobody");
    // An unknown user is delivered as an empty value, not as a failure.
    EXPECT_EQ(answer(replies.getUserById), std::nullopt);
    network.getIsSecondNameOnly("Owl");
    // The answer is a number, and 1 means that the name is taken: cleo was saved with "Owl" above.
    EXPECT_EQ(answer(replies.getIsSecondNameOnly), 1);
    network.getUserListByName("ben");
    EXPECT_THAT(answer(replies.getUserListByName), ElementsAre(IsUser("ben")));
}

TEST_F(RoundTrip, AStoryFromUploadToDeletion) {
    network.saveStory(story);
    answer(replies.saveStory);
    network.getStoryInfoById("s1");
    EXPECT_EQ(answer(replies.getStoryInfoById), story);
    network.getStoryInfoByIdOther("s1");
    EXPECT_EQ(answer(replies.getStoryInfoByIdOther), story);
    network.getMyStoryList("ann");
    EXPECT_THAT(answer(replies.getMyStoryList), ElementsAre(story));
    // The list of stories to check is asked for in ben's name, so he is made a reviewer first.
    operate({"give-role", "ben", "reviewer"});
    network.getCheckStoryList("ben");
    EXPECT_THAT(answer(replies.getCheckStoryList), ElementsAre(story));

    // Hiding the story takes it out of its author's own list; the deletion that follows removes
    // the story itself.
    network.setStoryShow("s1", 0);
    answer(replies.setStoryShow);
    network.getMyStoryList("ann");
    EXPECT_THAT(answer(replies.getMyStoryList), IsEmpty());
    network.deleteStoryById("s1");
    answer(replies.deleteStoryById);
    network.getStoryInfoById("s1");
    // Once deleted, the story can't be fetched by its id, and the row reports a failure.
    EXPECT_TRUE(fails(replies.getStoryInfoById));
}

TEST_F(RoundTrip, ListsAndRankings) {
    publishStory();
    for (const char* command : {"feature-story", "daily-story", "recommend-story"}) operate({command, "s1"});
    // Compares the id alone, because the operator has acted on the story since it was saved.
    const auto isTheStory = ElementsAre(IsStory("s1"));

    network.getUserStoryList("ann");
    EXPECT_THAT(answer(replies.getUserStoryList), isTheStory);
    // A part of the name is enough to find the story, and this part has characters that the form
    // must encode.
    network.getStoryListByName("& 小熊 +");
    EXPECT_THAT(answer(replies.getStoryListByName), isTheStory);
    network.getRecommendedDaily();
    EXPECT_THAT(answer(replies.getRecommendedDaily), isTheStory);
    network.getBoutiqueStoryList("1");
    EXPECT_THAT(answer(replies.getBoutiqueStoryList), isTheStory);
    network.getClassifySearchList("22,27", 0);
    EXPECT_THAT(answer(replies.getClassifySearchList), isTheStory);
    // The start position counts from 0, so 1 skips the only match and leaves an empty page.
    network.getClassifySearchList("22,27", 1);
    EXPECT_THAT(answer(replies.getClassifySearchList), IsEmpty());

    for (auto* ranking : {&replies.nominate, &replies.upNum, &replies.updateTime, &replies.reward}) {
        // The tag of a ranking row is also the type that the request names, so one string serves
        // for both.
        const std::string type(ranking->tag());
        network.userTop(type, 0);
        network.userTopPos(type, "ann");  // Its reply must not be taken for a page.
        EXPECT_THAT(answer(*ranking).stories, isTheStory);
    }
    // Shows that the server did receive the four position requests. Had one of their replies been
    // taken for a page, answer would have heard two values.
    EXPECT_THAT(server.calls("userTopPos"), SizeIs(4));
}

TEST_F(RoundTrip, CommentsRewardsAndLikes) {
    publishStory();
    CommentInfo comment{
        .commentId = "c1", .content = kAwkwardText, .sendUid = "ben", .receiveStoryId = "s1", .receiveStoryUid = "ann"};
    network.saveComment(comment);
    answer(replies.saveComment);
    // The local copy gets the same change as the stored comment, so the three lists below also
    // check the update.
    comment.tipoffStatus = 1;
    comment.tipoffDesc = "Unkind: a&b";
    network.updateComment("c1", comment.tipoffStatus, comment.tipoffDesc);
    answer(replies.updateComment);
    network.getCommentListByStoryId("s1");
    EXPECT_THAT(answer(replies.getCommentListByStoryId), ElementsAre(comment));
    network.getCommentListBySendUid("ben");
    EXPECT_THAT(answer(replies.getCommentListBySendUid), ElementsAre(comment));
    network.getCommentListByStoryUid("ann");
    EXPECT_THAT(answer(replies.getCommentListByStoryUid), ElementsAre(comment));

    // A reward counts beside its order.
    network.saveOrder({.orderId = "r1", .uid = "ben", .money = 600, .type = OrderType::Reward, .incomeUid = "ann"});
    // The order says 600 and the reward 6: the two money fields differ by a factor of 100.
    const RewardInfo reward{.storyId = "s1", .uid = "ann", .rewardUid = "ben", .rewardMoney = 6};
    network.saveReward(reward);
    // The first argument names the field to search by, the second the value to look for.
    network.getRewardList("storyId", "s1");
    EXPECT_THAT(answer(replies.getRewardList),
                ElementsAre(AllOf(Field(&RewardInfo::rewardUid, "ben"), Field(&RewardInfo::rewardMoney, 6.0))));

    const UpInfo like{.storyId = "s1", .uid = "ann", .upUid = "ben"};
    network.saveUpInfo(like);
    answer(replies.saveUpInfo);
    network.getUpListByUpUid("ben");
    EXPECT_THAT(answer(replies.getUpListByUpUid), ElementsAre(like));
}

TEST_F(RoundTrip, AFriendshipFromRequestToBlackList) {
    // In a request, userida is the one who is asked and useridb the one who asks: the event
    // reaches ben and bears ann's name.
    network.friendAdd({.userida = "ben", .useridb = "ann", .result = UserNexus::Result::Asked});
    network.getFriendEvent("ben");
    EXPECT_THAT(answer(replies.getFriendEvent), ElementsAre(AllOf(Field(&FriendEvent::type, FriendEventType::Request),
                                                                  Field(&FriendEvent::useridbName, "ann"))));
    // The answer swaps the two roles, since it now goes from ben to ann.
    network.friendAdd({.userida = "ann", .useridb = "ben", .result = UserNexus::Result::Accepted});
    network.friendList("ann");
    EXPECT_THAT(answer(replies.friendList), ElementsAre(IsUser("ben")));

    network.unfriend({.userida = "ann", .useridb = "ben"});
    network.friendList("ann");
    EXPECT_THAT(answer(replies.friendList), IsEmpty());
    network.setBlackListUser("ann", "ben");
    network.isBlackListUser("ann", "ben");
    EXPECT_TRUE(answer(replies.isBlackListUser));
    // The black list works one way: ann has blocked ben, but ben has not blocked ann.
    network.isBlackListUser("ben", "ann");
    EXPECT_FALSE(answer(replies.isBlackListUser));
}

TEST_F(RoundTrip, AnEventComesUntilItIsAcknowledged) {
    // The sender's name is not part of what the client sends, so the server must supply it. It is
    // filled in here, with level 3, to match the user ann that the fixture saved.
    FriendEvent chat{.msgId = "m1",
                     .userida = "ben",
                     .useridb = "ann",
                     .useridbName = "ann",
                     .useridbLevel = 3,
                     .type = FriendEventType::Chat,
                     .msg1 = kAwkwardText,
                     .msg2 = "0"};
    // Chat goes between friends only.
    network.friendAdd({.userida = "ben", .useridb = "ann", .result = UserNexus::Result::Asked});
    network.friendAdd({.userida = "ann", .useridb = "ben", .result = UserNexus::Result::Accepted});
    network.getFriendEvent("ben");
    // The friend request is itself an event waiting for ben. It is acknowledged here so that the
    // next list holds the chat alone.
    for (const FriendEvent& request : answer(replies.getFriendEvent)) network.unUserEvent(request.msgId);
    network.userEvent(chat);
    network.getFriendEvent("ben");
    EXPECT_THAT(answer(replies.getFriendEvent), ElementsAre(chat));
    chat.result = 1;
    network.modEvent(chat);
    // Reading did not use the event up: it comes again, through another row and with its new
    // result.
    network.getInviteEvent("ben");
    EXPECT_THAT(answer(replies.getInviteEvent), ElementsAre(chat));
    // Acknowledging is what removes it, and the next list is empty.
    network.unUserEvent("m1");
    network.getFriendEvent("ben");
    EXPECT_THAT(answer(replies.getFriendEvent), IsEmpty());
}

TEST_F(RoundTrip, TeachersAndInvitations) {
    operate({"give-role", "ann", "hall-of-fame"});
    operate({"give-role", "ben", "psychology-teacher"});
    network.getHallofameList();
    EXPECT_THAT(answer(replies.getHallofameList), ElementsAre(IsUser("ann")));
    network.getPsychologyTeacherList();
    EXPECT_THAT(answer(replies.getPsychologyTeacherList), ElementsAre(IsUser("ben")));
    network.getCommentTeacherList();
    // Nobody has been given this role. The row says nothing on an unreadable reply, so the value
    // heard here means that a real empty list came.
    EXPECT_THAT(answer(replies.getCommentTeacherList), IsEmpty());

    // Sets the count to 4; the next request adds one, which makes 5.
    network.updateWaitCount("ben", 4);
    network.waitCountAddOne("ben");
    network.getWaitPeopleList();
    EXPECT_THAT(answer(replies.getWaitPeopleList), ElementsAre(WaitPeopleInfo{"ben", 5}));

    InviteTeacherInfo invitation{.inviteId = "i1", .storyId = "s1", .uid = "ann", .expertUid = "ben"};
    network.saveInviteTeacherInfo(invitation);
    // Changed in the local copy and sent on its own, so the list must show the stored invitation
    // with its new status.
    invitation.status = InviteStatus::Talking;
    network.updateInviteStatus("i1", invitation.status);
    network.getInviteList("ben");
    EXPECT_THAT(answer(replies.getInviteList), ElementsAre(invitation));

    // A rating is a comment addressed to a person, not to a story, and is found by that person's
    // uid.
    const CommentInfo rating{
        .commentId = "c1", .sendUid = "ann", .receiveCommentUid = "ben", .type = CommentType::Rating, .starNum = 5};
    network.saveComment(rating);
    network.getExpertCommentList("ben");
    EXPECT_THAT(answer(replies.getExpertCommentList), ElementsAre(rating));
}

TEST_F(RoundTrip, OrdersPurchasesAndIncome) {
    const OrderInfo sent{.orderId = "o1", .uid = "ben", .money = 600, .type = OrderType::Reward, .incomeUid = "ann"};
    network.saveOrder(sent);
    // The server credits the author and settles the order.
    OrderInfo order = sent;
    // The client sent neither of these two fields, so they must come from the server.
    order.incomeMoney = 600;
    order.result = 1;
    network.getOrderListByUid("ben");
    EXPECT_THAT(answer(replies.getOrderListByUid), ElementsAre(order));
    network.getOrderListByIncomeUid("ann");
    EXPECT_THAT(answer(replies.getOrderListByIncomeUid), ElementsAre(order));

    // The income is the server's, and comes from orders alone.
    network.changeMoney("ann", 50);
    // The request to add 50 is refused, and the withdrawals below show that nothing was added.
    EXPECT_TRUE(fails(replies.changeMoney));
    // A withdrawal goes with the cash-out password that the contract set.
    UserData withPassword{{.uid = "ann"}};
    withPassword.cashPassword = "hush1234";
    network.saveUser(withPassword);
    // The wrong password is the beginning of the right one, so a comparison of the first letters
    // alone would let it through.
    network.fundsTask({.uid = "ann", .money = 600}, "hush");
    EXPECT_TRUE(fails(replies.fundsTask));
    // Takes out all of the 600 that order o1 brought in, which also shows that the refused attempt
    // cost nothing.
    network.fundsTask({.uid = "ann", .money = 600}, "hush1234");
    answer(replies.fundsTask);
    // With 600 earned and 600 taken nothing is left, so even 1 is too much. Had the 50 been
    // credited, this would succeed.
    network.fundsTask({.uid = "ann", .money = 1}, "hush1234");
    EXPECT_TRUE(fails(replies.fundsTask));

    const BuyStoryInfo purchase{.storyId = "s1", .uid = "ann", .buyUid = "ben", .type = BuyType::WithSet};
    network.saveBuyStoryInfo(purchase);
    network.getBuyStoryList("ben");
    EXPECT_THAT(answer(replies.getBuyStoryList), ElementsAre(purchase));
    // The server sells no good 7.
    network.saveShopPropId("ben", 7);
    // The save is not waited for; what counts is that the list stays empty after it.
    network.getShopPropListByUid("ben");
    EXPECT_THAT(answer(replies.getShopPropListByUid), IsEmpty());
}

TEST_F(RoundTrip, Crowdfunding) {
    CrowdfundingStrInfo project{
        .crowdfundingId = "p1", .uid = "ann", .itemDescList = "a fox||a den", .status = CrowdfundingStatus::Submitted};
    network.saveCrowd(project);
    answer(replies.saveCrowd);
    network.getCrowdListByUid("ann");
    EXPECT_THAT(answer(replies.getCrowdListByUid), ElementsAre(project));
    network.getCrowdInfoById("p1");
    EXPECT_EQ(answer(replies.getCrowdInfoById), project);
    // The project was saved as Submitted, and the operator passes it before the list of all
    // projects is read.
    operate({"pass-project", "p1"});
    network.getAllCrowdList();
    EXPECT_THAT(answer(replies.getAllCrowdList), SizeIs(1));

    const CrowdfundingSupportInfo support{.supportUid = "ben", .crowdfundingId = "p1"};
    network.saveCrowdSupport(support);
    network.getCrowdSupportListBySupportUid("ben");
    EXPECT_THAT(answer(replies.getCrowdSupportListBySupportUid), ElementsAre(support));
    // A project's money is the number of its supporters, whatever a copy says.
    project.money = 9;
    // The copy claims 9, but there is one supporter, ben, so the status must say 1.
    network.updateCrowd(project);
    network.getCrowdStatusById("p1");
    EXPECT_EQ(answer(replies.getCrowdStatusById).money, 1);
}

TEST_F(RoundTrip, HistorySignInsAndPrizes) {
    BrowseStoryInfo entry{.storyId = "s1", .browseUid = "ben", .browseTime = "2018-11-24 09:00:00"};
    network.saveBrowseStoryInfo(entry);
    entry.browseTime = "2018-11-25 10:30:00";
    // The entry is found by its story and reader together. The list below must hold it once, with
    // the new time, so the change has not added a second entry.
    network.modBrowseStoryTime("s1", "ben", entry.browseTime);
    network.getBrowseStoryList("ben");
    EXPECT_THAT(answer(replies.getBrowseStoryList), ElementsAre(entry));
    network.deleteBrowseStory("s1", "ben");
    network.getBrowseStoryList("ben");
    EXPECT_THAT(answer(replies.getBrowseStoryList), IsEmpty());

    // The date has no leading zeros and must come back in the same spelling.
    const SignInInfo day{"ben", "2018-3-7"};
    network.saveSignInInfo(day);
    answer(replies.saveSignInInfo);
    network.getSignInListByUid("ben");
    EXPECT_THAT(answer(replies.getSignInListByUid), ElementsAre(day));

    // The operator's notice reaches the client as a PrizeInfo, with its text in prizeDesc.
    operate({"post-notice", "Hello"});
    network.activityInfo();
    EXPECT_THAT(answer(replies.activityInfo), ElementsAre(Field(&PrizeInfo::prizeDesc, "Hello")));
    // Only a prize that exists is taken, and this server has none; the server's own tests take one of the world's.
}

// Covers records for which the client has no saving request: they are put straight into the
// server's store and then read through the client.
TEST_F(RoundTrip, WhatNoRequestWrites) {
    const StoryTagInfo tag{27, "Bedtime"};
    const PropInfo good{.propId = 2, .propName = "More pages", .price = 30, .coinType = CoinType::Diamond};
    const ReadStoryInfo book{.readId = 5, .title = "The farm", .fileId = "farm"};
    // getVideoTutorial asks for this one id, so the story has to be stored under it.
    story.storyId = Wire::kTutorialStoryId;
    // The saves from the fixture's constructor must be finished before a second store is opened on
    // the server's folder.
    deliverResults();
    {
        // The block closes this store again before the client asks for what it wrote.
        Server::Store store(server.dataFolder(), "");
        // ASSERT_TRUE ends the test here, as writing to a store that is not ready would make the
        // checks below meaningless.
        ASSERT_TRUE(store.prepare(""));
        store.tags.put(tag);
        store.goods.put(good);
        store.books.put(book);
        store.tips.put({1, "Speak slowly."});
        store.stories.put(story);
    }

    network.getClassifyList();
    EXPECT_THAT(answer(replies.getClassifyList), ElementsAre(tag));
    network.getGoodsList();
    EXPECT_THAT(answer(replies.getGoodsList), ElementsAre(good));
    network.getReadStoryList();
    EXPECT_THAT(answer(replies.getReadStoryList), ElementsAre(book));
    network.getReadStoryById(5);
    EXPECT_EQ(answer(replies.getReadStoryById), book);
    network.getDailyTipList();
    // The tip is stored with an id, but the row delivers its text alone.
    EXPECT_THAT(answer(replies.getDailyTipList), ElementsAre("Speak slowly."));
    network.getVideoTutorial();
    EXPECT_EQ(answer(replies.getVideoTutorial), story);
}
