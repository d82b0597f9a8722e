/*
 * Follows an invitation to a teacher from the parent's side: what happens when the talk ends, when
 * it starts and when sending fails. InviteReplies puts an invitation and two events on the server,
 * and its poll() sets the parent's state, fetches the events and gives the acknowledged ids. The
 * state decides whether an ended talk leads to a new invitation. InviteDialog runs on the UI
 * fixture instead, because its test needs the tip on the screen.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "model/ScreenTag.h"
#include "model/Settings.h"
#include "routing/RoutingTest.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/TipLayer.h"

using namespace testing;

namespace {

class InviteReplies : public RoutingTest {
protected:
    InviteReplies() {
        signInAsNewWeChatUser("parent");
        network.saveUser({{.uid = "teacher"}});
        network.saveInviteTeacherInfo({.inviteId = "i1", .storyId = "s1", .uid = "parent", .expertUid = "teacher"});
        // The chat event is bait: it waits in the same queue, but the invitation poll must leave
        // it unacknowledged.
        network.userEvent({.msgId = "chat", .userida = "parent", .useridb = "teacher", .type = FriendEventType::Chat});
        network.userEvent({.msgId = "end",
                           .userida = "parent",
                           .useridb = "teacher",
                           .type = FriendEventType::TalkFinished,
                           .msg1 = "s1",
                           .msg3 = "i1"});
    }

    // Gives the ids of the events that were acknowledged.
    std::vector<std::string> poll(InviteState state) {
        // The state is set before the request because it must be in place when the reply is
        // handled.
        UserInfo::getInstance()->isInviteTeacher = state;
        network.getInviteEvent("parent");
        deliverResults();
        std::vector<std::string> ids;
        // The ids add up over the test, so a second poll gives those of the first as well.
        for (const auto& call : server.calls("unUserEvent")) ids.push_back(call.text("msgId"));
        return ids;
    }
};

class InviteDialog : public UiTest {
protected:
    TestServer server{TestServer::World::Empty};
    // The session needs the server's address, so the server is declared first; it is also
    // destroyed last.
    NetworkSession session{server.address()};
    NetworkUtil& network = *NetworkUtil::getInstance();
};

}  // namespace

TEST_F(InviteReplies, AParentWhoseTalkWasSkippedJoinsTheQueueAgain) {
    EXPECT_THAT(poll(InviteState::Talking), ElementsAre("end"));

    const Listener invitations(replies.getInviteList);
    network.getInviteList("teacher");
    deliverResults();
    // The list holds the invitation of the fixture and the new one. The check must stop the test,
    // as the next one indexes into it.
    ASSERT_THAT(invitations.heard, ElementsAre(SizeIs(2)));
    EXPECT_THAT(invitations.heard[0][1],
                FieldsAre(SizeIs(32), "s1", "parent", "teacher", Not(IsEmpty()), InviteStatus::New));
    EXPECT_EQ(recordOnServer("parent").isInviteTeacher, InviteState::Waiting);
    // The parent now has two invitations in the list but counts as one waiting person.
    EXPECT_EQ(recordOnServer("teacher").waitCount, 1);
}

// The acknowledgement of the first poll has not landed when the second comes.
TEST_F(InviteReplies, AnEndThatComesAgainInvitesOnceAndIsAcknowledgedEachTime) {
    EXPECT_THAT(poll(InviteState::Talking), ElementsAre("end"));
    network.userEvent({.msgId = "end",
                       .userida = "parent",
                       .useridb = "teacher",
                       .type = FriendEventType::TalkFinished,
                       .msg1 = "s1",
                       .msg3 = "i1"});
    // The parent already waits, so the repeated end is acknowledged but sends no third invitation.
    EXPECT_THAT(poll(InviteState::Waiting), ElementsAre("end", "end"));
    EXPECT_THAT(server.calls("invite"), SizeIs(2)) << "the invitation of the fixture and one more";
    EXPECT_EQ(recordOnServer("teacher").waitCount, 1);
}

// Until the server has it, the invitation goes again with each poll.
TEST_F(InviteReplies, AnInvitationThatDidNotArriveIsSentAgainUntilItHas) {
    // The fixture's own posts must arrive before the server starts to refuse, or its invitation
    // would fail too.
    deliverResults();
    UserInfo* user = UserInfo::getInstance();
    user->isInviteTeacher = InviteState::Waiting;
    server.replaceReply("invite", Server::Reply::refusal());
    network.saveInviteTeacherInfo({.inviteId = "i2", .storyId = "s1", .uid = "parent", .expertUid = "teacher"});
    deliverResults();
    // The refused invitation is kept in the settings until the server takes it.
    EXPECT_FALSE(Settings::getUnsentInvitation().empty());
    server.behaveNormally();
    // Called directly, this does what a poll would do: it sends the kept invitation again.
    user->checkIsInviteUpdate(0);
    deliverResults();
    EXPECT_TRUE(Settings::getUnsentInvitation().empty());
    const Listener invitations(replies.getInviteList);
    network.getInviteList("teacher");
    deliverResults();
    ASSERT_THAT(invitations.heard, SizeIs(1));
    EXPECT_THAT(invitations.heard[0], Contains(Field(&UserInfo::InviteTeacherInfo::inviteId, "i2")));

    const auto before = server.calls("invite").size();
    // Once the settings are empty, another check must not post anything.
    user->checkIsInviteUpdate(0);
    deliverResults();
    EXPECT_EQ(server.calls("invite").size(), before) << "nothing is left to send";
}

TEST_F(InviteReplies, WithoutAnInvitationTheEndIsOnlyAcknowledged) {
    EXPECT_THAT(poll(InviteState::None), ElementsAre("end"));
    EXPECT_THAT(server.calls("invite"), SizeIs(1)) << "only the invitation of the fixture";
}

TEST_F(InviteReplies, AnOpenTalkScreenKeepsItsEvents) {
    Scene* talking = Scene::create();
    // The tag alone makes this node count as the open talk screen, so no real one has to be built.
    talking->add(Node::create())->setTag(ScreenTag::ExpertTalk);
    Director::getInstance()->replaceScene(talking);
    Director::getInstance()->step();

    EXPECT_THAT(poll(InviteState::Talking), IsEmpty());
    // The scene belongs to the shared director and would still be running in the next test.
    Director::getInstance()->reset();
}

TEST_F(InviteDialog, ATeacherWhoTakesUpTheInvitationIsAnnouncedOnce) {
    network.saveInviteTeacherInfo({.inviteId = "i1", .storyId = "s1", .uid = "parent", .expertUid = "teacher"});
    network.userEvent({.msgId = "start",
                       .userida = "parent",
                       .useridb = "teacher",
                       .type = FriendEventType::TalkStarted,
                       .msg1 = "s1",
                       .msg2 = "The picnic",
                       .msg3 = "i1"});
    network.getInviteEvent("parent");
    deliverResults();
    auto* tip = findLayer<TipLayer>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getKind(), TipKind::JoinTalk);
    // The teacher comes from useridb, the story from msg1 and the invitation from msg3.
    EXPECT_THAT(tip->invitation, FieldsAre("teacher", "s1", "i1"));

    // The first tip has to go, or the search after the second poll would find it again.
    tip->removeFromParent();
    network.getInviteEvent("parent");
    deliverResults();
    EXPECT_FALSE(findLayer<TipLayer>());
}
