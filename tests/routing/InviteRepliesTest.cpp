#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "model/LayerTag.h"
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
        network.userEvent({.msgId = "chat", .userida = "parent", .useridb = "teacher", .type = FriendEventType::Chat});
        network.userEvent({.msgId = "end",
                           .userida = "parent",
                           .useridb = "teacher",
                           .type = FriendEventType::TalkFinished,
                           .msg1 = "s1"});
    }

    // Gives the ids of the events that were acknowledged.
    std::vector<std::string> poll(InviteState state) {
        UserInfo::getInstance()->isInviteTeacher = state;
        network.getInviteEvent("parent");
        deliverResults();
        std::vector<std::string> ids;
        for (const auto& call : server.calls("unUserEvent")) ids.push_back(call.text("msgId"));
        return ids;
    }
};

class InviteDialog : public UiTest {
protected:
    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    NetworkUtil& network = *NetworkUtil::getInstance();
};

}  // namespace

TEST_F(InviteReplies, AParentWhoseTalkWasSkippedJoinsTheQueueAgain) {
    EXPECT_THAT(poll(InviteState::Talking), ElementsAre("end"));

    const Listener invitations(replies.getInviteList);
    network.getInviteList("teacher");
    deliverResults();
    ASSERT_THAT(invitations.heard, ElementsAre(SizeIs(1)));
    EXPECT_THAT(invitations.heard[0][0],
                FieldsAre(SizeIs(32), "s1", "parent", "teacher", Not(IsEmpty()), InviteStatus::New));
    EXPECT_EQ(recordOnServer("parent").isInviteTeacher, InviteState::Waiting);
    EXPECT_EQ(recordOnServer("teacher").waitCount, 1);
}

TEST_F(InviteReplies, WithoutAnInvitationTheEndIsOnlyAcknowledged) {
    EXPECT_THAT(poll(InviteState::None), ElementsAre("end"));
    EXPECT_THAT(server.calls("invite"), IsEmpty());
}

TEST_F(InviteReplies, AnOpenTalkScreenKeepsItsEvents) {
    Scene* talking = Scene::create();
    talking->add(Node::create())->setTag(LayerTag::ExpertTalk);
    Director::getInstance()->replaceScene(talking);
    Director::getInstance()->step();

    EXPECT_THAT(poll(InviteState::Talking), IsEmpty());
    Director::getInstance()->reset();
}

TEST_F(InviteDialog, ATeacherWhoTakesUpTheInvitationIsAnnouncedOnce) {
    network.userEvent({.msgId = "start",
                       .userida = "parent",
                       .useridb = "teacher",
                       .type = FriendEventType::TalkStarted,
                       .msg1 = "s1",
                       .msg2 = "The picnic",
                       .msg3 = "i1"});
    network.getInviteEvent("parent");
    deliverResults();
    auto* tip = findLayer<TipLayer>(LayerTag::Tip);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getKind(), TipKind::JoinTalk);
    EXPECT_THAT(tip->invitation, FieldsAre("teacher", "s1", "i1"));

    tip->removeFromParent();
    network.getInviteEvent("parent");
    deliverResults();
    EXPECT_FALSE(findLayer(LayerTag::Tip));
}
