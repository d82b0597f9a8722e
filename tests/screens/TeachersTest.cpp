#include <fmt/format.h>
#include <gmock/gmock.h>

#include "model/Text.h"
#include "protocol/NetworkUtil.h"
#include "screens/playback/PlayStoryLayer.h"
#include "screens/teachers/ExpertCommentLayer.h"
#include "screens/teachers/ExpertTalkLayer.h"
#include "screens/teachers/ParentTalkLayer.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "support/WriteFaults.h"
#include "ui/Layers.h"
#include "ui/ScreenRegistry.h"
#include "ui/TipLayer.h"

using namespace testing;

namespace {

using Invitation = UserInfo::InviteTeacherInfo;

Invitation invitation(const std::string& id, const std::string& parent) {
    return {.inviteId = id, .storyId = "story_" + id, .uid = parent, .expertUid = "me"};
}

FriendEvent chatFromLeo(const std::string& msgId) {
    return {.msgId = msgId,
            .useridb = "leo",
            .type = FriendEventType::Chat,
            .msg1 = "Hello " + msgId,
            .msg2 = "0",
            .msg3 = "0",
            .sendTime = "2026-12-29 08:00:00"};
}

FriendEvent talkEnd(const std::string& msgId, const std::string& inviteId) {
    return {.msgId = msgId, .useridb = "ann", .type = FriendEventType::TalkFinished, .msg3 = inviteId};
}

class Teachers : public UiTest {
protected:
    Teachers() {
        TestDatabases::signInVisitor();
        SpriteFrameCache::addSheet("friend/friend.plist");
        SpriteFrameCache::addSheet("ranklist/rank.plist");
    }

    // The values that the requests of a method carried under `field`, oldest first.
    std::vector<std::string> sent(const std::string& method, const std::string& field) {
        deliverResults();
        std::vector<std::string> values;
        for (const auto& call : server.calls(method)) values.push_back(call.text(field));
        return values;
    }

    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
};

class Desk : public Teachers {
protected:
    Desk() {
        desk = showLayer(ParentTalkLayer::create());
        settle();
    }

    // The story's card waits for its things from the empty world, which it asks for: their answer is taken too.
    void talkAbout(const Invitation& first) {
        desk->getStoryInfoSuccess({.uid = first.uid, .name = "Ann", .storyId = first.storyId, .storyName = "Cats"});
        deliverResults();
        settle();
    }

    ParentTalkLayer* desk = nullptr;
};

}  // namespace

TEST_F(Desk, TakesTheQueueInItsOrderAndTellsTheParent) {
    desk->updateInviteList({invitation("a", "ann"), invitation("b", "bob")});
    EXPECT_THAT(sent("getStoryById", "storyId"), ElementsAre("story_a"));
    talkAbout(invitation("a", "ann"));
    EXPECT_TRUE(desk->isTalking());
    EXPECT_TRUE(findShown(Text::nextTalk));
    EXPECT_FALSE(findShown(Text::finishTalk));
    EXPECT_THAT(sent("updateInvite", "inviteId"), ElementsAre("a"));
    EXPECT_THAT(sent("invitePK", "event"), ElementsAre(AllOf(HasSubstr("\"userida\":\"ann\""), HasSubstr("\"type\":10"),
                                                             HasSubstr("\"msg3\":\"a\""))));

    // A reply that repeats the queue adds nothing, and the count goes again.
    desk->updateInviteList({invitation("a", "ann"), invitation("b", "bob")});
    EXPECT_THAT(desk->getInviteList(), SizeIs(2));
    EXPECT_THAT(sent("updateWaitCount", "count"), ElementsAre("2", "2"));
}

// The parent's end leaves the desk idle; Next then takes the one who waits, and ends no talk that is not there.
TEST_F(Desk, NextWhileIdleOnlyLoadsTheFirstWhoWaits) {
    desk->updateInviteList({invitation("a", "ann"), invitation("b", "bob")});
    talkAbout(invitation("a", "ann"));
    desk->receiveFinishChatFromServer(talkEnd("other", "z"));
    EXPECT_TRUE(desk->isTalking()) << "another invitation's end";
    desk->receiveFinishChatFromServer(talkEnd("end", "a"));
    settle();
    EXPECT_FALSE(desk->isTalking());
    EXPECT_TRUE(findShown(Text::parentEndedTalk));
    EXPECT_THAT(sent("unUserEvent", "msgId"), ElementsAre("end"));
    EXPECT_THAT(sent("updateWaitCount", "count"), ElementsAre("2", "1"));

    const auto eventsBefore = sent("invitePK", "event").size();
    tapOn(Text::nextTalk);
    settle();
    EXPECT_FALSE(findLayer<TipLayer>());
    EXPECT_THAT(desk->getInviteList(), ElementsAre(Field(&Invitation::inviteId, "b")));
    EXPECT_THAT(sent("getStoryById", "storyId"), ElementsAre("story_a", "story_b"));
    EXPECT_THAT(sent("invitePK", "event"), SizeIs(eventsBefore));
    talkAbout(invitation("b", "bob"));
    EXPECT_TRUE(findShown(Text::finishTalk));
}

TEST_F(Desk, LeavingMidTalkEndsItAndShortensTheQueue) {
    desk->updateInviteList({invitation("a", "ann"), invitation("b", "bob")});
    talkAbout(invitation("a", "ann"));
    tapOn("close01.png");
    settle();
    tapOn(Text::ok);
    settle();
    EXPECT_THAT(sent("updateInvite", "status"), ElementsAre("1", "2"));
    EXPECT_THAT(sent("updateWaitCount", "count"), ElementsAre("2", "1"));
    EXPECT_THAT(sent("invitePK", "event"),
                ElementsAre(HasSubstr("\"type\":10"), AllOf(HasSubstr("\"type\":11"), HasSubstr("\"msg3\":\"a\""))));
    EXPECT_EQ(UserInfo::getInstance()->waitCount, 1);
    // The dialog stills the desk until it has gone.
    settle();
    settle();
    EXPECT_FALSE(findLayer<ParentTalkLayer>());
}

// Whatever ends the talk, and however often its end comes, one rating is asked for.
TEST_F(Teachers, ATalkEndsOnceWithOneRatingDialog) {
    auto* talk = showLayer(ExpertTalkLayer::create("leo", "s1", "i1"));
    talk->getExpertInfoSuccess({{.uid = "leo", .name = "Leo"}});
    settle();
    EXPECT_EQ(UserInfo::getInstance()->isInviteTeacher, InviteState::Talking);
    talk->receiveFinishChatFromServer(talkEnd("other", "i2"));
    EXPECT_FALSE(talk->isTalkFinished());

    talk->receiveFinishChatFromServer(talkEnd("end", "i1"));
    talk->receiveFinishChatFromServer(talkEnd("end", "i1"));
    talk->sureFinishTalk();
    settle();
    EXPECT_TRUE(talk->isTalkFinished());
    EXPECT_EQ(UserInfo::getInstance()->isInviteTeacher, InviteState::None);
    int dialogs = 0;
    for (const Node* child : runningScene()->getChildren()) dialogs += child->hasTag(ScreenTag::ExpertComment);
    EXPECT_EQ(dialogs, 1);
    EXPECT_THAT(sent("unUserEvent", "msgId"), ElementsAre("end", "end"));
    EXPECT_THAT(sent("invitePK", "event"), IsEmpty()) << "the parent's own end crossed the teacher's";
}

// The teacher's card lists the brief, a heading and the ratings, each as high as its lines of 57; a rating has one more
// line above and one below, and a gap.
TEST_F(Teachers, TheTalksRowsAreAsHighAsTheirLines) {
    auto* talk = showLayer(ExpertTalkLayer::create("leo", "s1", "i1"));
    talk->getExpertInfoSuccess({{.uid = "leo", .name = "Leo", .brief = "Stories\nand\nsongs"}});
    // After the empty world's own answers, to the screen's asking and to the info's.
    deliverResults();
    talk->getCommentListSuccess({{.commentId = "a", .content = "Kind", .createTime = "2026-12-30", .sendName = "Ann"},
                                 {.commentId = "b", .content = "So\nkind"}});
    settle();
    const struct {
        std::string shown;
        float height;
    } rows[] = {
        {"Stories\nand\nsongs", 3 * 57},
        {fmt::format("{}: ", Text::commentsCaption), 57},
        {"Kind", 3 * 57 + 15},
        {"So\nkind", 4 * 57 + 15},
    };
    for (const auto& [shown, height] : rows) {
        const Node* label = findShown(shown, talk);
        ASSERT_TRUE(label) << shown;
        EXPECT_FLOAT_EQ(label->getParent()->getHeight(), height) << shown;
    }
    // Who gave a rating and when stand inside its row.
    const Rect row = findShown("Kind", talk)->getParent()->getWorldBox();
    for (const std::string& beside : {fmt::format("{}: Ann", Text::commentSenderCaption), std::string("2026-12-30")}) {
        const Rect box = findShown(beside, talk)->getWorldBox();
        EXPECT_TRUE(row.contains(box.origin) && row.contains(box.origin + box.size.center() * 2)) << beside;
    }
}

// A teacher with no ratings says so, until the parent's own rating comes.
TEST_F(Teachers, TheTalkSaysWhenATeacherHasNoRatingsYet) {
    auto* talk = showLayer(ExpertTalkLayer::create("leo", "s1", "i1"));
    talk->getExpertInfoSuccess({{.uid = "leo", .name = "Leo", .brief = "Stories"}});
    // The teacher's info asks for the ratings: the empty world's answer comes first, not after the parent's rating.
    deliverResults();
    talk->getCommentListSuccess({});
    settle();
    const std::string none = fmt::format("{}: {}", Text::commentsCaption, Text::noCommentsYet);
    EXPECT_TRUE(findShown(none, talk));
    talk->saveCommentSuccess({.commentId = "a", .content = "Kind", .sendName = "Mia"});
    settle();
    EXPECT_FALSE(findShown(none, talk));
    EXPECT_TRUE(findShown(fmt::format("{}: ", Text::commentsCaption), talk));
}

// The player under a teacher's screen stays still when a dialog that stilled the whole scene goes.
TEST_F(Teachers, ThePlayerUnderATalkStaysStillWhenADialogCloses) {
    auto story = ScreenRegistry::sampleStory();
    auto* player = showLayer(PlayStoryLayer::create(story, {}, {}, nullptr));
    settle();
    showLayer(ExpertTalkLayer::create("leo", "s1", "i1"));
    settle();
    EXPECT_TRUE(player->isPaused());
    Global::getTip(TipKind::EndTalk);
    settle();
    tapOn(Text::cancel);
    settle();
    EXPECT_FALSE(findLayer<TipLayer>());
    EXPECT_TRUE(player->isPaused());

    removeLayer<ExpertTalkLayer>();
    settle();
    EXPECT_FALSE(player->isPaused());
}

// Wherever the disk fails while a poll's messages are stored, the talk keeps all of them or none and acknowledges only
// what it kept; the poll that brings them again keeps the rest, and each message once.
TEST_F(Teachers, ATalkStoresAPollsMessagesWholeOrNotAtAll) {
    auto* talk = showLayer(ExpertTalkLayer::create("leo", "s1", "i1"));
    talk->getExpertInfoSuccess({{.uid = "leo", .name = "Leo"}});
    settle();
    const auto poll = [](const std::vector<FriendEvent>& events) {
        NetworkUtil::getInstance()->replies().getFriendEvent.onReply(events);
    };
    const auto kept = [](const std::vector<FriendEvent>& events) {
        return std::ranges::count_if(events,
                                     [](const FriendEvent& event) { return MySqlite::user()->haveChat(event.msgId); });
    };
    constexpr int kMessages = 3;
    bool hasStruck = true;
    for (int failing = 1; hasStruck; ++failing) {
        SCOPED_TRACE(failing);
        std::vector<FriendEvent> events;
        for (int number = 0; number < kMessages; ++number)
            events.push_back(chatFromLeo(fmt::format("f{}m{}", failing, number)));
        {
            const WriteFault fault(WriteFault::Kind::FailOnce, failing);
            poll(events);
            hasStruck = fault.hasStruck();
        }
        const auto first = kept(events);
        EXPECT_TRUE(first == 0 || first == kMessages) << first;
        for (const std::string& id : sent("unUserEvent", "msgId")) EXPECT_TRUE(MySqlite::user()->haveChat(id)) << id;

        poll(events);
        EXPECT_EQ(kept(events), kMessages);
        const auto acknowledged = sent("unUserEvent", "msgId");
        for (const FriendEvent& event : events) EXPECT_THAT(acknowledged, Contains(event.msgId));
        EXPECT_EQ(MySqlite::user()->getChatInfo("leo").size(), static_cast<std::size_t>(kMessages * failing));
    }
}
