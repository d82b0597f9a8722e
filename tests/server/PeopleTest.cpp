/*
 * Checks what the server lets people do to their own records and to each other: profiles,
 * friendships, mailbox events, talks with teachers, income and projects. Most tests send a call as
 * the app would, often with fields the sender has no right to set, then read the stored state back
 * through another call. Relations come first where an event depends on them, because the server
 * checks friendship or invitation when the event is posted. Operator commands stand in for the
 * decisions that no user can make.
 */
#include "engine/files/Files.h"
#include "model/records/Crowdfunding.h"
#include "model/records/Shop.h"
#include "model/records/Social.h"
#include "protocol/wire/FriendEvent.h"
#include "server/ServerTest.h"

using namespace Record;
using testing::HasSubstr;
using testing::Not;

// Starts with two users, ann and bob, who have no relation yet. Tests that need a third save one
// themselves.
class ServerPeople : public ServerTest {
protected:
    ServerPeople() {
        for (const auto* uid : {"ann", "bob"}) save(newUser(uid));
    }

    // The first id is the one who gets the news and the second the one who acts. So ann asks bob
    // with (bob, ann, Asked), and bob accepts with the ids the other way round, (ann, bob,
    // Accepted).
    std::string relate(const char* method, const char* first, const char* second, UserNexus::Result result) {
        return askUsers(method, {{"nexus", Wire::toJson(UserNexus{first, second, 0, result})}});
    }
    // In an event, userida is the receiver, whose mailbox it goes to, and useridb the sender.
    std::string postEvent(const FriendEvent& event) {
        return askUsers("invitePK", {{"event", Wire::toPostedJson(event)}});
    }
    // None is "-1".
    std::vector<FriendEvent> events(const char* uid) {
        // "-1" doesn't parse as a list, so an empty mailbox becomes an empty vector. Any other
        // unreadable reply would look the same here.
        return Wire::parseList<FriendEvent>(ask("getFriendEvent", {{"uid", uid}}, kUserService))
            .value_or(std::vector<FriendEvent>());
    }
    std::size_t friendCount(const char* uid) {
        return list<UserData>("friendList", {{"uid", uid}}, kUserService).size();
    }
};

TEST_F(ServerPeople, AnUploadSetsTheUsersOwnFieldsAndNotTheServers) {
    // Sets isBlackUser on the server's side. The upload below carries 0 for it and must not lift
    // the bar.
    server.operate({"give-role", "ann", "barred"});
    auto sent = newUser("ann");
    sent.starNum = 70;
    sent.propList = {5001, 7};
    // Copied before the server's own fields are forged, so it holds what may change: the stars and
    // the props. The bar is then added as the one value that comes from the server.
    auto expected = sent;
    expected.isBlackUser = 1;
    sent.rewardMoney = sent.defPass = sent.isCheckUser = sent.isCommentTeacher = 1;
    sent.isCheck = sent.signStatus = 2;
    save(sent);
    // Compares the whole record, so a forged field that gets through fails the test, whichever it
    // is.
    EXPECT_EQ(user("ann"), expected);
}

TEST_F(ServerPeople, NewDetailsAreAnApplicationAndStayPrivate) {
    auto sent = newUser("ann");
    // Each private text contains "Secret", so a single search finds any of them in a reply.
    sent.realname = sent.cardName = "Ann Secret";
    sent.identifyId = sent.cardId = "123456789012345";
    sent.cashPassword = "hush1234";
    sent.phone = sent.email = sent.address = "Secret";
    save(sent);
    // One upload with both kinds of details opens two applications, each with its own decision.
    EXPECT_EQ(server.operate({"waiting"}), "identity\tann\tAnn Secret\ncontract\tann\tAnn Secret\n");

    server.operate({"pass-identity", "ann"});
    server.operate({"refuse-contract", "ann"});
    // Neither the same details again nor an upload without them reopens a decision: identity stays
    // passed (2) and contract refused (3).
    save(sent);
    save(newUser("ann"));
    const auto stored = user("ann");
    EXPECT_EQ(std::tuple(stored.isCheck, stored.signStatus, stored.cashPassword), std::tuple(2, 3, ""));
    // A new phone number belongs to the contract only, so that application waits again while the
    // identity stays passed.
    sent.phone = "Another Secret";
    save(sent);
    EXPECT_EQ(server.operate({"waiting"}), "contract\tann\tAnn Secret\n");

    // Puts ann into the third listing below. The friendship puts her into bob's friend list.
    server.operate({"give-role", "ann", "hall-of-fame"});
    relate("friendAdd", "ann", "bob", UserNexus::Result::Asked);
    relate("friendAdd", "bob", "ann", UserNexus::Result::Accepted);
    // Three ways for others to come upon ann: the search, a friend's list and the hall of fame.
    for (const auto& users : {ask("getUserByName", {{"name", "of ann"}}), askUsers("friendList", {{"uid", "bob"}}),
                              ask("getHallOfFameUser", {{"flag", "isHallOfFameUser"}})}) {
        // The fields are present but empty, which also shows that the reply contains a user at
        // all.
        for (const auto* empty : {R"("cashPassword":"")", R"("cardId":"")", R"("identifyId":"")"})
            EXPECT_THAT(users, HasSubstr(empty));
        EXPECT_THAT(users, Not(HasSubstr("Secret")));
    }

    // Stopped first, so that the database file is read when the server no longer writes to it.
    server.stop();
    const auto file = Files::read(server.dataFolder() + "server.sqlite");
    // The name can be found as plain text, which proves that this search would also find the
    // password or the card number if they were stored that way.
    EXPECT_TRUE(file.find("Name of ann") != file.npos);
    EXPECT_TRUE(file.find("hush1234") == file.npos && file.find("123456789012345") == file.npos);
}

// The server keeps only a hash of the cash password: the same password again changes nothing, another one applies.
TEST_F(ServerPeople, TheCashPasswordIsKeptAsAHashThatNoReplyCarries) {
    auto sent = newUser("ann");
    sent.cardName = "Ann";
    sent.cardId = "123456789012345";
    sent.cashPassword = "hush1234";
    save(sent);
    // Brings signStatus to 2, so that a return to 1 below shows a new application.
    server.operate({"pass-contract", "ann"});
    EXPECT_EQ(user("ann").cashPassword, "");
    EXPECT_THAT(ask("getUserById", {{"uid", "ann"}}), Not(HasSubstr("hush1234")));

    // Uploads the whole user with this password and returns the state of the contract afterwards.
    // The calls build on each other, so their order matters.
    const auto signStatusAfter = [&](const std::string& password) {
        sent.cashPassword = password;
        save(sent);
        return user("ann").signStatus;
    };
    // An empty password means no change. Since replies carry it empty, a user sent back as
    // received must not reopen the contract.
    EXPECT_EQ(signStatusAfter(""), 2);
    // Equal to the password behind the stored hash, so nothing has changed.
    EXPECT_EQ(signStatusAfter("hush1234"), 2);
    EXPECT_EQ(signStatusAfter("hush5678"), 1);
    server.operate({"pass-contract", "ann"});
    EXPECT_EQ(signStatusAfter("hush5678"), 2);
    // The hash is now that of hush5678, so the first password counts as a new one.
    EXPECT_EQ(signStatusAfter("hush1234"), 1);

    server.stop();
    const auto file = Files::read(server.dataFolder() + "server.sqlite");
    EXPECT_TRUE(file.find("hush1234") == file.npos && file.find("hush5678") == file.npos);
}

TEST_F(ServerPeople, AFriendshipNeedsARequestAndItsAcceptance) {
    // There is no request that ann could have made, so bob can't declare them friends.
    EXPECT_EQ(relate("friendAdd", "ann", "bob", UserNexus::Result::Accepted), "-1");
    // Asking twice leaves one request in the mailbox, not two.
    for (int time = 0; time < 2; ++time) relate("friendAdd", "bob", "ann", UserNexus::Result::Asked);
    ASSERT_EQ(events("bob").size(), 1u);
    const auto request = events("bob").front();
    // The call carried only ids, so the name of the sender was filled in by the server.
    EXPECT_EQ(std::tuple(request.type, request.useridbName), std::tuple(FriendEventType::Request, "Name of ann"));

    // Clearing the event from the mailbox doesn't withdraw the request: the acceptance below still
    // finds it.
    askUsers("unUserEvent", {{"msgId", request.msgId}});
    EXPECT_EQ(askUsers("getFriendEvent", {{"uid", "bob"}}), "-1");
    relate("friendAdd", "ann", "bob", UserNexus::Result::Accepted);
    EXPECT_EQ(events("ann").at(0).type, FriendEventType::Accepted);
    EXPECT_EQ(friendCount("ann") + friendCount("bob"), 2u);

    // Either side can end a friendship, and it ends for both.
    relate("unfriend", "bob", "ann", UserNexus::Result::Ended);
    ask("setUserBlock", {{"uid", "bob"}, {"byUid", "ann"}});
    EXPECT_EQ(friendCount("ann") + friendCount("bob"), 0u);
    EXPECT_EQ(ask("isUserBlock", {{"uid", "bob"}, {"byUid", "ann"}}), "1");
    // A block has a direction: with the two ids swapped the answer is "0".
    EXPECT_EQ(ask("isUserBlock", {{"uid", "ann"}, {"byUid", "bob"}}), "0");
    // While the block stands, ann's request to bob is refused.
    EXPECT_EQ(relate("friendAdd", "bob", "ann", UserNexus::Result::Asked), "-1");
}

TEST_F(ServerPeople, EventsAreKeptPerReceiverAndId) {
    save(newUser("cleo"));
    for (const auto* receiver : {"bob", "cleo"}) {
        // News of a story passes only between friends, so ann must be a friend of both receivers
        // first.
        relate("friendAdd", "ann", receiver, UserNexus::Result::Asked);
        relate("friendAdd", receiver, "ann", UserNexus::Result::Accepted);
    }
    const auto news = [&](const char* uid) {
        return std::ranges::count(events(uid), FriendEventType::StoryPublished, &FriendEvent::type);
    };
    // The same id goes to two receivers and then to the second again. It is kept once for each: an
    // id is unique within a mailbox, not across them.
    for (const auto* receiver : {"bob", "cleo", "cleo"})
        postEvent({.msgId = "s1", .userida = receiver, .useridb = "ann", .type = FriendEventType::StoryPublished});
    // A message from the system can't be posted by a caller. Only the operator's command below
    // creates one.
    EXPECT_EQ(postEvent({.msgId = "m", .userida = "bob", .type = FriendEventType::SystemMessage}), "-1");
    EXPECT_EQ(news("bob"), 1);
    EXPECT_EQ(news("cleo"), 1);

    server.operate({"post-message", "bob", "Hello"});
    // A mailbox is listed oldest first, so the newest event is at the back.
    EXPECT_EQ(events("bob").back().msg1, "Hello");
}

TEST_F(ServerPeople, ChatReachesOnlyAFriendOrTheOtherSideOfATalk) {
    const auto chat = [&](const char* id) {
        return postEvent({.msgId = id, .userida = "bob", .useridb = "ann", .type = FriendEventType::Chat});
    };
    EXPECT_EQ(chat("stranger"), "-1");

    // An invitation alone isn't a talk: the chat is refused until its status is 1, and again once
    // it is 2.
    send("invite", "inviteStr", InviteTeacherInfo{.inviteId = "i1", .uid = "bob", .expertUid = "ann"});
    EXPECT_EQ(chat("waiting"), "-1");
    ask("updateInvite", {{"inviteId", "i1"}, {"status", "1"}});
    EXPECT_NE(chat("talking"), "-1");
    ask("updateInvite", {{"inviteId", "i1"}, {"status", "2"}});
    EXPECT_EQ(chat("talked"), "-1");

    relate("friendAdd", "bob", "ann", UserNexus::Result::Asked);
    relate("friendAdd", "ann", "bob", UserNexus::Result::Accepted);
    EXPECT_NE(chat("friends"), "-1");
    std::vector<std::string> chats;
    for (const auto& event : events("bob"))
        if (event.type == FriendEventType::Chat) chats.push_back(event.msgId);
    // The ids name the state in which each chat was sent, so the list shows that the refused ones
    // weren't kept.
    EXPECT_EQ(chats, (std::vector<std::string>{"talking", "friends"}));
}

// News of a new story reached a child's mailbox from anyone who named her.
TEST_F(ServerPeople, NewsOfAStoryReachesOnlyAFriend) {
    const auto news = [&](const char* id) {
        return postEvent({.msgId = id, .userida = "bob", .useridb = "ann", .type = FriendEventType::StoryPublished});
    };
    EXPECT_EQ(news("stranger"), "-1");
    relate("friendAdd", "bob", "ann", UserNexus::Result::Asked);
    // A request that nobody has accepted doesn't count as friendship.
    EXPECT_EQ(news("asked"), "-1");
    relate("friendAdd", "ann", "bob", UserNexus::Result::Accepted);
    EXPECT_NE(news("friends"), "-1");
    relate("unfriend", "bob", "ann", UserNexus::Result::Ended);
    EXPECT_EQ(news("parted"), "-1");
    std::vector<std::string> ids;
    for (const auto& event : events("bob"))
        if (event.type == FriendEventType::StoryPublished) ids.push_back(event.msgId);
    // What arrived during the friendship stays in the mailbox after it ends.
    EXPECT_EQ(ids, (std::vector<std::string>{"friends"}));
}

// Ann invites Bob; "s" is her story. A talk event names the invitation in msg3.
FriendEvent talkEvent(const char* id, FriendEventType type, const char* from, const char* to,
                      const char* invitation = "i1") {
    // Mind the order: the parameters run from sender to receiver, while userida is the receiver
    // and useridb the sender.
    return {.msgId = id, .userida = to, .useridb = from, .type = type, .msg1 = "s", .msg3 = invitation};
}

TEST_F(ServerPeople, TalkEventsPassOnlyBetweenTheSidesOfTheirInvitation) {
    // Ann is the parent who invites and bob the teacher. The events are judged by these roles.
    send("invite", "inviteStr", InviteTeacherInfo{.inviteId = "i1", .storyId = "s", .uid = "ann", .expertUid = "bob"});
    save(newUser("cleo"));
    using enum FriendEventType;
    struct Case {
        FriendEvent event;
        bool isKept;
    };
    // Only the teacher can report the start of a talk, while either side can end it. A stranger at
    // either end, an empty invitation or one that doesn't exist (i2) makes the event fail.
    for (const auto& [event, isKept] : {
             Case{talkEvent("start", TalkStarted, "bob", "ann"), true},
             Case{talkEvent("backwards", TalkStarted, "ann", "bob"), false},
             Case{talkEvent("stranger", TalkFinished, "cleo", "ann"), false},
             Case{talkEvent("to a stranger", TalkFinished, "bob", "cleo"), false},
             Case{talkEvent("no invitation", TalkFinished, "bob", "ann", ""), false},
             Case{talkEvent("another", TalkFinished, "bob", "ann", "i2"), false},
             Case{talkEvent("parent ends", TalkFinished, "ann", "bob"), true},
         }) {
        SCOPED_TRACE(event.msgId);
        EXPECT_EQ(postEvent(event) != "-1", isKept);
        const auto kept = events(event.userida.c_str());
        // Looks into the receiver's mailbox as well, so a reply that says refused can't hide an
        // event that was kept.
        EXPECT_EQ(std::ranges::count(kept, event.msgId, &FriendEvent::msgId), isKept ? 1 : 0);
    }
}

TEST_F(ServerPeople, TwoEndsOfOneTalkCancelAndADoneTalkNoLongerStarts) {
    send("invite", "inviteStr", InviteTeacherInfo{.inviteId = "i1", .storyId = "s", .uid = "ann", .expertUid = "bob"});
    using enum FriendEventType;
    postEvent(talkEvent("start", TalkStarted, "bob", "ann"));
    // This end now waits in bob's mailbox for him to acknowledge.
    postEvent(talkEvent("ann ends", TalkFinished, "ann", "bob"));
    // Bob ends it too before he has heard of hers: neither end is left to end a later talk.
    EXPECT_NE(postEvent(talkEvent("bob ends", TalkFinished, "bob", "ann")), "-1");
    // Bob's own end took ann's out of his mailbox and wasn't put into hers, though the reply
    // reported no failure. Only the start is left.
    EXPECT_TRUE(events("bob").empty());
    ASSERT_EQ(events("ann").size(), 1u);
    EXPECT_EQ(events("ann").front().msgId, "start");

    // Status 2 marks the talk as done, which removes the start that ann hadn't yet read.
    ask("updateInvite", {{"inviteId", "i1"}, {"status", "2"}});
    EXPECT_TRUE(events("ann").empty());
    // A repeated end from the same side is kept: it is for the other side to acknowledge.
    postEvent(talkEvent("again", TalkFinished, "ann", "bob"));
    postEvent(talkEvent("again 2", TalkFinished, "ann", "bob"));
    // Cancelling needs ends from opposite sides. These two both come from ann, so both stay.
    EXPECT_EQ(events("bob").size(), 2u);
}

TEST_F(ServerPeople, AFinishedInvitationLeavesTheTeachersList) {
    const InviteTeacherInfo invitation{.inviteId = "i1", .uid = "ann", .expertUid = "bob"};
    // The rounds share one invitation, so the third checks that a finished one comes back neither
    // by being sent again nor by a status of 1.
    for (const auto& [status, listed] : {std::pair("1", 1u), {"2", 0u}, {"1", 0u}}) {
        send("invite", "inviteStr", invitation);
        ask("updateInvite", {{"inviteId", "i1"}, {"status", status}});
        EXPECT_EQ(list<InviteTeacherInfo>("getWaitList", {{"uid", "bob"}}).size(), listed);
    }
}

TEST_F(ServerPeople, OrdersCreditIncomeOnceAndWithdrawalsDebitIt) {
    // Income comes from orders alone: no caller can give itself some to withdraw.
    EXPECT_EQ(askUsers("changeMoney", {{"uid", "ann"}, {"money", "100000"}}), "-1");
    const OrderInfo reward{.orderId = "o1", .uid = "bob", .money = 500, .type = OrderType::Reward, .incomeUid = "ann"};
    // The same order id twice, as after a lost reply, must credit 500 fen and not 1000.
    for (int time = 0; time < 2; ++time) send("order", "orderInfo", reward);
    const auto earned = list<OrderInfo>("getOrderByIncomeUid", {{"uid", "ann"}}).at(0);
    // The order was sent without these two values. The server set them when it credited the
    // income.
    EXPECT_EQ(earned.incomeMoney, 500);
    EXPECT_EQ(earned.result, 1);

    // A child paid the income out in two taps: a withdrawal takes the cash-out password that the contract set.
    auto author = newUser("ann");
    author.cashPassword = "hush1234";
    save(author);
    struct Case {
        int fen;
        const char* password;
        const char* reply;
    };
    // Refused in turn: an empty password, one that only begins like the right one, none at all,
    // one fen more than the balance, and a negative sum, which would add money. The last case is
    // valid.
    for (const auto& [fen, password, reply] : {Case{200, "", "-1"},
                                               Case{200, "hush12345", "-1"},
                                               {200, nullptr, "-1"},
                                               {501, "hush1234", "-1"},
                                               {-100, "hush1234", "-1"},
                                               {200, "hush1234", "1"}}) {
        Fields fields{{"fundsInfo", Wire::toJson(FundsInfo{"ann", fen})}};
        // A null password leaves the field out of the call, which is not the same as sending it
        // empty.
        if (password) fields.push_back({"cashPassword", password});
        EXPECT_EQ(ask("fundsTask", fields), reply) << fen << " " << (password ? password : "none");
    }
    // 500 - 200 = 300, so only the valid withdrawal took anything.
    EXPECT_EQ(user("ann").rewardMoney, 300);
    EXPECT_EQ(send("fundsTask", "fundsInfo", FundsInfo{"bob", 1}), "-1") << "no contract, no password";
}

// What an order earns is the server's to say: only the kinds that pay someone, and never the payer.
TEST_F(ServerPeople, OnlyOrdersThatPaySomeoneElseCreditIncome) {
    auto priced = newStory("s1");
    // The story and the talk with tess both cost 3 yuan, so one amount of 300 fen suits each case
    // and only the kind of order and its earner differ.
    priced.price = 3;
    save(priced);
    save(newUser("tess"));
    server.operate({"give-role", "tess", "story-teacher"});
    server.operate({"set-price", "tess", "3"});
    struct Case {
        const char* orderId;
        OrderType type;
        const char* earner;
        int incomeMoney;
    };
    // A prop pays nobody, and a reward from bob to himself earns nothing.
    for (const Case& c : {Case{"story", OrderType::Story, "ann", 300}, Case{"set", OrderType::StorySet, "ann", 300},
                          Case{"talk", OrderType::Teacher, "tess", 300}, Case{"prop", OrderType::BookOrProp, "ann", 0},
                          Case{"self", OrderType::Reward, "bob", 0}}) {
        // Claims to be credited already, with an income of 9999. Both values must be replaced by
        // the server's own.
        send("order", "orderInfo",
             OrderInfo{.orderId = c.orderId,
                       .uid = "bob",
                       .title = "The Owl s1",
                       .money = 300,
                       .type = c.type,
                       .result = 1,
                       .incomeUid = c.earner,
                       .incomeMoney = 9999});
        // Orders are listed newest first, so this is the one just sent.
        const auto stored = list<OrderInfo>("getOrder", {{"uid", "bob"}}).at(0);
        EXPECT_EQ(stored.incomeMoney, c.incomeMoney) << c.orderId;
        EXPECT_EQ(stored.result, c.incomeMoney > 0 ? 1 : 0) << c.orderId;
    }
    // Ann earned from the story and the set, 300 each. The prop that named her added nothing.
    EXPECT_EQ(user("ann").rewardMoney, 600);
    EXPECT_EQ(user("tess").rewardMoney, 300);
}

TEST_F(ServerPeople, AProjectIsListedAfterItsReviewAndSupportersChangeOnlyItsMoney) {
    // The project claims to be open for funding already. The empty list below shows that the claim
    // doesn't replace the review.
    CrowdfundingStrInfo project{
        .crowdfundingId = "p1", .uid = "ann", .title = "Moon", .status = CrowdfundingStatus::Funding};
    send("crowd", "crowdInfo", project);
    EXPECT_EQ(ask("getAllCrowd"), "[]");
    server.operate({"pass-project", "p1"});

    // The forged title and amount go out with each updateCrowd below and must have no effect.
    project.title = "Changed";
    project.money = 1;
    save(newUser("cleo"));
    // Four messages from two supporters make 2, since bob counts once. His result goes to 1 and a
    // later 0 doesn't take it back.
    for (const auto& [supporter, result] : {std::pair("bob", 0), {"cleo", 0}, {"bob", 1}, {"bob", 0}}) {
        send("crowdSupport", "crowdSInfo",
             CrowdfundingSupportInfo{.supportUid = supporter, .crowdfundingId = "p1", .result = result});
        send("updateCrowd", "crowdInfo", project);
    }
    // A project can be sent in only once, so a second copy can't overwrite the reviewed one.
    EXPECT_EQ(send("crowd", "crowdInfo", project), "-1");
    const auto stored = list<CrowdfundingStrInfo>("getAllCrowd").at(0);
    EXPECT_EQ(std::tuple(stored.title, stored.money, stored.status),
              std::tuple("Moon", 2, CrowdfundingStatus::Funding));
    EXPECT_GT(stored.endTime, stored.startTime);
    EXPECT_EQ(list<CrowdfundingSupportInfo>("getCrowdSupport", {{"uid", "bob"}}).at(0).result, 1);
}

TEST_F(ServerPeople, TextsAreKeptOnlyAsLongAsTheAppLetsThemBeTyped) {
    auto long_ = newUser("cleo");
    long_.name = std::string(300'000, 'n');
    // Twenty characters, of three bytes each, where a nickname has eight wide ones or sixteen letters.
    long_.secondName = "小鸟小鸟小鸟小鸟小鸟小鸟小鸟小鸟小鸟小鸟";
    save(long_);
    const auto kept = user("cleo");
    // The dots count towards the limit: 29 + 3 = 32 characters.
    EXPECT_EQ(kept.name, std::string(29, 'n') + "...");
    // The limit counts characters, not bytes: 13 + 3 = 16. No character of three bytes is cut in
    // the middle.
    EXPECT_EQ(kept.secondName, "小鸟小鸟小鸟小鸟小鸟小鸟小...");

    send(
        "comment", "commentInfo",
        CommentInfo{.commentId = "c1", .content = std::string(1 << 20, 'c'), .sendUid = "bob", .receiveStoryId = "s1"});
    const auto comment = list<CommentInfo>("getCommentBySendUid", {{"uid", "bob"}}).at(0);
    // A comment of a million bytes is cut to 237 + 3 = 240 characters.
    EXPECT_EQ(comment.content, std::string(237, 'c') + "...");
    // What carries a layout is bounded by the request alone.
    auto story = newStory("s1", "bob");
    story.storyInfo = std::string(100'000, ',');
    save(story);
    // The class name is needed because the local variable story hides the method.
    EXPECT_EQ(ServerTest::story("s1").storyInfo.size(), 100'000u);
}

TEST_F(ServerPeople, ASearchFindsByIdOrPartOfTheShownNameAndALongPatternFindsNothing) {
    auto shown = newUser("cleo");
    shown.secondName = "Owlet";
    // From here on cleo goes by her second name, Owlet, so a search must no longer find her by the
    // first.
    shown.showName = 1;
    save(shown);
    const auto found = [&](const std::string& pattern) {
        std::vector<std::string> uids;
        for (const auto& user : list<UserData>("getUserByName", {{"name", pattern}})) uids.push_back(user.uid);
        return uids;
    };
    // Case doesn't count, and cleo is missing because "Name of cleo" isn't what she shows.
    EXPECT_THAT(found("NAME OF"), testing::ElementsAre("ann", "bob"));
    EXPECT_THAT(found("wLE"), testing::ElementsAre("cleo"));
    EXPECT_THAT(found("of cleo"), testing::IsEmpty());  // Not the name that it shows.
    EXPECT_THAT(found("bob"), testing::ElementsAre("bob"));
    // An empty pattern is part of every name and would otherwise list all users.
    EXPECT_THAT(found(""), testing::IsEmpty());
    EXPECT_THAT(found(std::string(20'000, 'N')), testing::IsEmpty());
    EXPECT_EQ(askUsers("checkName", {{"name", "Owlet"}}), "1");
    // Unlike the search, checkName wants the whole name: part of one isn't taken.
    EXPECT_EQ(askUsers("checkName", {{"name", "Owl"}}), "0");
}
