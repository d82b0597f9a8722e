/*
 * Drives the friends screen and the mailbox with friend events and looks at what is shown, stored
 * and acknowledged. The fixture signs Mia in, makes Leo her friend and opens the friends screen
 * over the hub. Tests then hand events straight to the receiver of getFriendEvent through poll()
 * or diskCallsOf(), which also step the director and deliver the results. After that the scene
 * tree, the device's database and the calls recorded by the server can be compared.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <semaphore>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/Input.h"
#include "model/Text.h"
#include "routing/RoutingTest.h"
#include "screens/discovery/StoryDetailPopup.h"
#include "screens/hub/StartScene.h"
#include "screens/social/ChatSpeechTipLayer.h"
#include "screens/social/EmailLayer.h"
#include "screens/social/FriendLayer.h"
#include "support/WriteFaults.h"
#include "ui/Layers.h"
#include "ui/WaitLayer.h"

using namespace testing;

namespace {

// These points depend on the layout of the friends screen: if a tab or button moves, they must
// move too, or the taps miss.
constexpr Vec2 kRequestsTab{150, 290};
constexpr Vec2 kFirstChatButton{750, 708};
constexpr Vec2 kVoiceButton{1025, 160};
// As the number of the call that fails, this lies beyond what a poll reaches, so the calls are
// counted and none fails.
constexpr int kNever = 1'000'000;

class FriendReplies : public RoutingTest {
protected:
    FriendReplies() {
        for (const char* sheet : {"ui/ui.plist", "start/start.plist", "friend/friend.plist"})
            SpriteFrameCache::addSheet(sheet);
        signInAsNewWeChatUser("mia");
        network.saveUser({{.uid = "leo"}});
        // The friendship has to exist on the server before the friends screen opens and asks for
        // the list.
        network.friendAdd({.userida = "leo", .useridb = "mia", .result = UserNexus::Result::Asked});
        network.friendAdd({.userida = "mia", .useridb = "leo", .result = UserNexus::Result::Accepted});
        auto* user = UserInfo::getInstance();
        user->isStartGaussDone = true;
        // No guide covers the hub.
        for (int number = toInt(GuideId::CreateStory); number <= toInt(GuideId::ChooseAnimation); ++number)
            user->addOwned(propListId(PropListId::Help, number));
        // Nor do the picks of the day.
        user->isShowDailyRecommend = false;
        director->replaceScene(StartScene::create());
        // The layer is shown only after a step has made the hub the running scene.
        director->step();
        showLayer(FriendLayer::create());
        director->advance(1);
        deliverResults();
        // The first friend's card asks for the stories.
        director->step();
        deliverResults();
        director->step();
    }
    // The screens go while the server and the network of the base class still exist, as a
    // destructor's body runs before the base is destroyed.
    ~FriendReplies() override { director->reset(); }

    // The events skip the server, but their acknowledgements do not: they are only sure to be
    // recorded there once the results are delivered.
    void poll(const std::vector<FriendEvent>& events) {
        replies.getFriendEvent.onReply(events);
        director->step();
        deliverResults();
    }

    // The calls that change the disk while the friends screen takes the poll's events.
    int diskCallsOf(const std::vector<FriendEvent>& events, int failing = kNever) {
        int calls = 0;
        {
            // The fault lives only in this block, so writes made by the later step or by replies
            // are neither counted nor failed. The count must be read before it goes.
            WriteFault fault(WriteFault::Kind::FailOnce, failing);
            replies.getFriendEvent.onReply(events);
            calls = fault.calls();
        }
        director->step();
        deliverResults();
        return calls;
    }

    // The ids are the prefix and a number from 0, so "b" and 40 give b0 to b39. Each batch needs a
    // prefix of its own, or its messages would count as repeated ones.
    static std::vector<FriendEvent> messagesFromLeo(std::string_view prefix, int count) {
        std::vector<FriendEvent> events;
        for (int number = 0; number < count; ++number) {
            events.push_back({.msgId = fmt::format("{}{}", prefix, number),
                              .userida = "mia",
                              .useridb = "leo",
                              .type = FriendEventType::Chat,
                              .msg1 = fmt::format("Hello {}", number),
                              .msg2 = "0",
                              .msg3 = "0",
                              .sendTime = "2026-12-29 08:00:00"});
        }
        return events;
    }

    std::string storedWith(std::string_view prefix) const {
        return device.askUserDatabase(fmt::format("select count(*) from t_chat where chatId like '{}%'", prefix));
    }

    // The server's record grows over the whole test, so this also gives the ids of earlier polls,
    // in the order of the calls.
    std::vector<std::string> acknowledged() const {
        std::vector<std::string> ids;
        for (const auto& call : server.calls("unUserEvent")) ids.push_back(call.text("msgId"));
        return ids;
    }

    void tap(Vec2 point) {
        Input::touchBegan(0, point);
        Input::touchEnded(0, point);
        director->step();
    }

    // Searches depth first and from the last child to the first, so the node added last wins when
    // a text is shown twice. A hidden node hides its whole subtree. Gives null when nothing
    // matches.
    static const Node* findShown(std::string_view text, const Node* root = runningScene()) {
        if (!root->isVisible()) return nullptr;
        for (auto child = root->getChildren().rbegin(); child != root->getChildren().rend(); ++child)
            if (const Node* found = findShown(text, *child)) return found;
        return root->describe() == text ? root : nullptr;
    }

    static int countShown(std::string_view text) {
        // A lambda cannot call itself by name, so it is held in a std::function that it captures
        // by reference.
        std::function<int(const Node*)> count = [&](const Node* node) {
            int found = node->isVisible() && node->describe() == text;
            for (const Node* child : node->getChildren()) found += node->isVisible() ? count(child) : 0;
            return found;
        };
        return count(runningScene());
    }

    Director* director = Director::getInstance();
};

const FriendEvent kRequest{
    .msgId = "r1", .userida = "mia", .useridb = "leo", .useridbName = "Leo", .type = FriendEventType::Request};

}  // namespace

TEST_F(FriendReplies, ARequestThatComesAgainIsAcknowledgedAgainButListedOnce) {
    tap(kRequestsTab);
    ASSERT_EQ(findLayer<FriendLayer>()->getMode(), FriendLayer::Requests);
    // Twice in one poll and once more in the next makes three arrivals but two acknowledgements:
    // one for each poll.
    poll({kRequest, kRequest});
    poll({kRequest});
    EXPECT_THAT(acknowledged(), ElementsAre("r1", "r1"));
    EXPECT_EQ(device.askUserDatabase("select count(*) from t_friend_receive"), "1");
    // Leo's name is counted on the requests tab, which is why that tab had to be opened first.
    EXPECT_EQ(countShown("Leo"), 1);
}

TEST_F(FriendReplies, AChatEventWhoseIdCouldNameAnotherFileIsDroppedAndAcknowledged) {
    // The ids hold a path that climbs out of its folder, a slash and a space.
    for (const char* id : {"../../story", "a/b", "x y"})
        poll({{.msgId = id, .userida = "mia", .useridb = "leo", .type = FriendEventType::Chat, .msg2 = "1"}});
    // Without the acknowledgement, a dropped event would keep coming back.
    EXPECT_THAT(acknowledged(), ElementsAre("../../story", "a/b", "x y"));
    EXPECT_EQ(device.askUserDatabase("select count(*) from t_chat"), "0");
    EXPECT_THAT(server.calls("getAudio"), IsEmpty());
}

TEST_F(FriendReplies, AChatThatGoesWhileItRecordsLeavesNoPopUpBehind) {
    tap(kFirstChatButton);
    auto* friends = findLayer<FriendLayer>();
    ASSERT_NE(friends->getChatLayer(), nullptr);
    tap(kVoiceButton);
    // The pop-up must be there first, or its absence at the end would prove nothing.
    ASSERT_NE(findLayer<ChatSpeechTipLayer>(), nullptr);
    friends->removeFromParent();
    director->step();
    EXPECT_EQ(findLayer<ChatSpeechTipLayer>(), nullptr);
}

TEST_F(FriendReplies, AFriendsStoryThatCannotComeIsToldInTheMailboxWithoutAnOverlayLeft) {
    findLayer<FriendLayer>()->removeFromParent();
    showLayer(EmailLayer::create());
    director->advance(1);
    deliverResults();
    poll({{.msgId = "gone",
           .userida = "mia",
           .useridb = "leo",
           .useridbName = "Leo",
           .type = FriendEventType::StoryPublished,
           .msg1 = "Moon"}});
    director->advance(1);
    const Node* read = findShown(Text::readMail);
    ASSERT_NE(read, nullptr);
    // The overlay comes with the tap itself: the answer may be back before the next step.
    Input::touchBegan(0, read->getWorldBox().center());
    // tap() is not used here because it also steps the director, which would hide an overlay that
    // comes late.
    Input::touchEnded(0, read->getWorldBox().center());
    ASSERT_NE(findLayer<WaitLayer>(), nullptr);
    deliverResults();
    director->step();
    // One request went out and failed, so the overlay must be gone, no story opened and the
    // failure told once.
    EXPECT_THAT(server.calls("getStoryById"), SizeIs(1));
    EXPECT_EQ(findLayer<WaitLayer>(), nullptr);
    EXPECT_EQ(findLayer<StoryDetailPopup>(), nullptr);
    EXPECT_EQ(countShown(Text::storyLoadFailed), 1);
}

// The friend list was fetched before Olive became a friend: her news waits for the list to be asked again, and a
// stranger's is dropped once the list has not named him.
TEST_F(FriendReplies, ANewFriendsStoryReachesTheMailboxAndAStrangersDoesNot) {
    network.saveUser({{.uid = "olive"}});
    network.friendAdd({.userida = "olive", .useridb = "mia", .result = UserNexus::Result::Asked});
    network.friendAdd({.userida = "mia", .useridb = "olive", .result = UserNexus::Result::Accepted});
    findLayer<FriendLayer>()->removeFromParent();
    showLayer(EmailLayer::create());
    director->advance(1);
    deliverResults();
    const auto news = [](std::string id, std::string uid, std::string name, std::string title) {
        return FriendEvent{.msgId = std::move(id),
                           .userida = "mia",
                           .useridb = std::move(uid),
                           .useridbName = std::move(name),
                           .type = FriendEventType::StoryPublished,
                           .msg1 = std::move(title)};
    };
    // Nodes are compared by their whole text, so the line is put together from the same pieces as
    // in the mailbox.
    const auto shown = [](std::string_view name, std::string_view title) {
        return fmt::format("{}{}{}{}{}", Text::friendStoryHead, name, Text::friendStoryMiddle, title,
                           Text::friendStoryTail);
    };
    // Both events come in one poll, so the same new friend list decides about both.
    poll({news("owl", "olive", "Olive Owl", "Moon"), news("toad", "tom", "Tom Toad", "Pond")});
    director->advance(1);
    EXPECT_EQ(countShown(shown("Olive Owl", "Moon")), 1);
    EXPECT_EQ(countShown(shown("Tom Toad", "Pond")), 0);
}

TEST_F(FriendReplies, APollOfManyMessagesIsWrittenInOneGoAndShownOnce) {
    // A single message gives the measure. The fixed cost of a transaction is in both counts, so
    // forty messages may cost at most twice as much.
    const int one = diskCallsOf(messagesFromLeo("a", 1));
    const int many = diskCallsOf(messagesFromLeo("b", 40));
    // A transaction for each message syncs the disk forty times.
    EXPECT_LE(many, 2 * one);
    EXPECT_EQ(storedWith("b"), "40");
    // The writing is shared, but each message still gets an acknowledgement of its own.
    EXPECT_EQ(std::ranges::count_if(acknowledged(), [](const std::string& id) { return id.starts_with('b'); }), 40);
    EXPECT_NE(findShown("notreadadd.png"), nullptr);
}

// Wherever the disk fails while a poll's messages are written, none is acknowledged that was not kept, and the next
// poll keeps them all.
TEST_F(FriendReplies, AMessageIsAcknowledgedOnlyOnceItIsKept) {
    constexpr int kMessages = 3;
    // A run without a fault tells how many disk calls there are, and the loop then lets each of
    // them fail in turn.
    const int calls = diskCallsOf(messagesFromLeo("first", kMessages));
    // With no calls the loop would not run, and the test would pass without checking anything.
    ASSERT_GT(calls, 0);
    for (int failing = 1; failing <= calls; ++failing) {
        SCOPED_TRACE(failing);
        // The x closes the number: without it, the prefix n1 would also match the messages of n10.
        const std::string prefix = fmt::format("n{}x", failing);
        const auto events = messagesFromLeo(prefix, kMessages);
        diskCallsOf(events, failing);
        for (const auto& id : acknowledged()) {
            // Ids from earlier rounds are still in the server's record and are passed over.
            if (!id.starts_with(prefix)) continue;
            EXPECT_EQ(device.askUserDatabase(fmt::format("select count(*) from t_chat where chatId = '{}'", id)), "1");
        }
        poll(events);
        // The count must be exact: messages that were kept despite the fault may not be stored
        // twice by the second poll.
        EXPECT_EQ(storedWith(prefix), std::to_string(kMessages));
        for (const auto& event : events) EXPECT_THAT(acknowledged(), Contains(event.msgId));
    }
}

// The card shows who was chosen last: a new search takes the old card away, and a story list that comes late for
// someone chosen before stays off the card.
TEST_F(FriendReplies, TheCardShowsOnlyThePersonChosenLast) {
    constexpr Vec2 kSearchTab{150, 540};
    auto* friends = findLayer<FriendLayer>();
    ASSERT_TRUE(friends);
    tap(kSearchTab);
    // The server's lists stay on the way until the test ends, so that those given here come late, in the order asked.
    auto mayAnswer = std::make_shared<std::binary_semaphore>(0);
    // Each held request takes the semaphore and gives it back at once, so a single release lets
    // all of them through, one after another. The handler shares ownership, so the semaphore lives
    // as long as it can be waited for.
    server.intercept([mayAnswer](const Server::Call& call, const std::function<Server::Reply()>& answer) {
        if (call.method() == "getStoryInfo") {
            mayAnswer->acquire();
            mayAnswer->release();
        }
        return answer();
    });
    // The deleter releases the semaphore and frees nothing. It also runs when an ASSERT leaves the
    // test early; otherwise the held answers would wait forever.
    const std::unique_ptr<std::binary_semaphore, void (*)(std::binary_semaphore*)> answerAtTheEnd(
        mayAnswer.get(), [](std::binary_semaphore* held) { held->release(); });
    const auto user = [](std::string uid, std::string name) {
        Record::UserData found;
        found.uid = std::move(uid);
        found.name = std::move(name);
        return found;
    };
    friends->searchUserSuccess({user("olive", "Olive Owl"), user("tom", "Tom Toad")});
    director->step();
    const auto choose = [this](std::string_view name) {
        const Node* row = findShown(name);
        // Inside a lambda an ASSERT only leaves the lambda, so the test itself goes on after a
        // missing row.
        ASSERT_TRUE(row) << name;
        tap(row->getWorldBox().center());
    };
    choose("Olive Owl");
    // The name stands once in the row of the search results and once on the card.
    ASSERT_EQ(countShown("Olive Owl"), 2);
    // Something else takes the overlay away before Olive's list comes, as a friend list that arrives does.
    Global::removeWaitTip();
    choose("Tom Toad");
    // Olive is left only in her row: the card has changed to Tom although her list is still on the
    // way.
    EXPECT_EQ(countShown("Olive Owl"), 1);

    // Olive has no stories: an empty list names nobody, and still is not Tom's.
    friends->showPlayerInfoSuccess({});
    director->step();
    // The first list to come belongs to the first request, which was Olive's, so it may not fill
    // Tom's card.
    EXPECT_FALSE(findShown(Text::totalTimeField));
    // A list that is not empty can be told by its uid, and this one still names Olive.
    friends->showPlayerInfoSuccess({{.uid = "olive", .storyId = "o1", .storyName = "Owl Nights"}});
    director->step();
    EXPECT_FALSE(findShown("Owl Nights"));
    friends->showPlayerInfoSuccess({{.uid = "tom", .storyId = "t1", .storyName = "Toad Days"}});
    director->step();
    EXPECT_TRUE(findShown("Toad Days"));

    friends->searchUserSuccess({user("sam", "Sam Seal")});
    director->step();
    // The new search must clear both Tom's row and his card, so his name may not be left even
    // once.
    EXPECT_EQ(countShown("Tom Toad"), 0);
    EXPECT_FALSE(findShown("Toad Days"));
}
