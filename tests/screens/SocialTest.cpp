/*
 * Checks the chat, the mails, the side tabs and the rows of the social screens by building real
 * nodes and measuring what they show. The first test runs without a scene, as it only turns an
 * event into a message. The others share a fixture: a test adds nodes to its scene, steps the
 * director so that they are laid out, and then reads world boxes, offsets or recorded callbacks.
 * The chat tests sign a visitor in and store messages before they create the layer, which then
 * shows them without being told of them.
 */
#include <gmock/gmock.h>

#include <functional>

#include "model/UserInfo.h"
#include "screens/social/ChatLayer.h"
#include "screens/social/DialogLabel.h"
#include "screens/social/EmailLayer.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/SideTabs.h"

namespace {

// Kind and seconds stay strings, as they come in the event, so that a case can pass text that is
// no number, such as "x" or "2s". The sender and the time are the same in every event.
FriendEvent chatEvent(std::string msgId, std::string content, std::string kind, std::string seconds) {
    return {.msgId = std::move(msgId),
            .useridb = "leo",
            .type = FriendEventType::Chat,
            .msg1 = std::move(content),
            .msg2 = std::move(kind),
            .msg3 = std::move(seconds),
            .sendTime = "2026-12-29 08:00:00"};
}

}  // namespace

// Only the id decides whether there is a message: a path, a space or an empty id gives none. A bad
// kind or bad seconds merely weaken the message. Kind "7" with seconds "x" becomes text with 0
// seconds, and "-5" seconds of voice become 0.
TEST(Chat, APartnersEventBecomesAMessageOnlyWhenItsIdCanNameAFile) {
    const struct {
        FriendEvent event;
        std::optional<std::pair<ChatKind, int>> message;
    } cases[] = {
        {chatEvent("a1_B-2", "hi", "0", "0"), std::pair(ChatKind::Text, 0)},
        {chatEvent("v1", "", "1", "2"), std::pair(ChatKind::Voice, 2)},
        {chatEvent("e1", "look10", "2", "0"), std::pair(ChatKind::Emoticon, 0)},
        // What the app can't show reads as text, and numbers that are none are 0.
        {chatEvent("e2", "look99", "2", "0"), std::pair(ChatKind::Text, 0)},
        {chatEvent("k1", "hi", "7", "x"), std::pair(ChatKind::Text, 0)},
        {chatEvent("k2", "", "1", "2s"), std::pair(ChatKind::Voice, 0)},
        {chatEvent("k3", "", "1", "-5"), std::pair(ChatKind::Voice, 0)},
        {chatEvent("../../evil", "", "1", "2"), std::nullopt},
        {chatEvent("a b", "hi", "0", "0"), std::nullopt},
        {chatEvent("", "hi", "0", "0"), std::nullopt},
    };
    for (const auto& [event, expected] : cases) {
        const auto message = ChatLayer::fromEvent(event);
        // This stops the test on a mismatch, so past the next line both optionals hold a value and
        // `*expected` may be read.
        ASSERT_EQ(message.has_value(), expected.has_value()) << event.msgId;
        if (!message) continue;
        EXPECT_EQ(std::pair(message->kind, message->seconds), *expected) << event.msgId;
        // The content comes through unchanged even where the kind falls back: "look99" is kept as
        // the words of a text message. A new message starts unread.
        EXPECT_EQ(std::tuple(message->chatId, message->sendUid, message->content, message->isRead),
                  std::tuple(event.msgId, "leo", event.msg1, 0));
    }
}

namespace {

// Adds to the UI fixture two ways to look at the result: by picture, anywhere under a node, and by
// tag, among the direct children of one parent.
class SocialParts : public UiTest {
protected:
    // The boxes of every shown node under `root` that shows this picture, in drawing order.
    static std::vector<Rect> boxesOf(std::string_view picture, const Node* root = runningScene()) {
        std::vector<Rect> boxes;
        // A hidden node ends the search for its whole branch, since its children aren't seen
        // either, even if they are marked visible themselves.
        if (!root->isVisible()) return boxes;
        // The node's own box goes in before those of its children. Tests that match boxes by index
        // rely on this steady order.
        if (root->describe() == picture) boxes.push_back(root->getWorldBox());
        for (const Node* child : root->getChildren())
            std::ranges::copy(boxesOf(picture, child), std::back_inserter(boxes));
        return boxes;
    }

    // Goes one level deep, because a popup hangs directly on the parent that was given to the name
    // button.
    int countPopups(const Node* parent, int tag) const {
        return static_cast<int>(
            std::ranges::count_if(parent->getChildren(), [tag](const Node* child) { return child->getTag() == tag; }));
    }
};

}  // namespace

TEST_F(SocialParts, AShortenedNameShowsWholeForAFifthOfASecondAByteAndEachTapAddsOne) {
    auto* row = scene->add(Node::create(), {400, 300});
    row->setContentSize({660, 170});
    // The label already holds the shortened words. The button gets the whole name separately and
    // doesn't derive one from the other.
    auto* label = row->add(makeLabel("Olive...", TextStyle{46}), {300, 115});
    addNameButton({.label = label, .fullText = "Olive Owls", .parent = row, .area = {660, 170}, .popupTag = 22});
    director->step();

    tap(label->getWorldBox().center());
    director->step();
    ASSERT_EQ(countPopups(row, 22), 1);
    // The popup stands in the middle of the area, not over the label: half of 660 by 170 is 330 by
    // 85.
    EXPECT_EQ(row->getChildByTag(22)->getPosition(), (Vec2{330, 85}));
    director->advance(1);
    tap(label->getWorldBox().center());
    director->step();
    // The second tap neither replaces the first popup nor lengthens its stay.
    EXPECT_EQ(countPopups(row, 22), 2);
    // Ten bytes stay for two seconds, each from its own tap.
    director->advance(0.9f);
    EXPECT_EQ(countPopups(row, 22), 2);
    director->advance(0.2f);
    EXPECT_EQ(countPopups(row, 22), 1);
    director->advance(1);
    EXPECT_EQ(countPopups(row, 22), 0);
}

// Here the label is the same and only `isEnabled` is off, so a tap on its middle must leave the
// row without a popup.
TEST_F(SocialParts, ANameShownWholeTakesNoTap) {
    auto* row = scene->add(Node::create(), {400, 300});
    auto* label = row->add(makeLabel("Leo", TextStyle{46}), {300, 115});
    addNameButton(
        {.label = label, .fullText = "Leo", .parent = row, .area = {660, 170}, .isEnabled = false, .popupTag = 22});
    director->step();
    tap(label->getWorldBox().center());
    director->step();
    EXPECT_EQ(countPopups(row, 22), 0);
}

TEST_F(SocialParts, AMailCutShortEndsBetweenWholeEmojiSequences) {
    // A family joined by ZWJ and a wave with its skin tone, each one cluster of several characters.
    for (const std::string cluster : {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F44B\U0001F3FD"}) {
        // One family takes 18 bytes and one wave 8, so the texts are 720 and 320 bytes long. Both
        // must still be cut at 790, so that limit doesn't count bytes.
        std::string text;
        for (int count = 0; count < 40; ++count) text += cluster;
        const std::string cut = EmailLayer::shortened(text, 790);
        ASSERT_TRUE(cut.ends_with("...")) << cut;
        const std::string kept = cut.substr(0, cut.size() - 3);
        // An empty rest would pass the remainder check below, as 0 divides by anything, so it is
        // ruled out first.
        EXPECT_GT(kept.size(), 0u);
        EXPECT_LT(kept.size(), text.size());
        // The text is one cluster repeated, so a cut between clusters leaves a multiple of its
        // size. A family cut after its first person would leave 4 bytes over.
        EXPECT_EQ(kept.size() % cluster.size(), 0u) << kept;
    }
}

// The tab added first is the open one, so mode 5 is never reported here.
TEST_F(SocialParts, ATabSwitchesOnceATouchAndTheOpenTabTakesNone) {
    SpriteFrameCache::addSheet("friend/friend.plist");
    std::vector<int> switches;
    auto* tabs = scene->add(SideTabs::create([&](int mode) { switches.push_back(mode); }), {});
    tabs->addTab(5, Text::tabFriends, {200, 750});
    tabs->addTab(7, Text::tabFriendSearch, {200, 500});
    tabs->addTab(6, Text::tabFriendRequests, {200, 250});
    director->step();
    const Vec2 find{250, 500};
    const Vec2 requests{250, 250};

    tap({250, 750});
    EXPECT_THAT(switches, testing::IsEmpty());
    // Two fingers overlap: the second lands and lifts on another tab while the first is still
    // down. Only the first may switch, so the list holds 7 alone.
    Input::touchBegan(0, find);
    Input::touchBegan(1, requests);
    Input::touchEnded(1, requests);
    Input::touchEnded(0, find);
    EXPECT_THAT(switches, testing::ElementsAre(7));
    // Once both fingers are up, the tab that was passed over takes a touch as usual.
    tap(requests);
    EXPECT_THAT(switches, testing::ElementsAre(7, 6));
    EXPECT_EQ(tabs->getMode(), 6);
}

// With reopening on, a touch on the open tab calls back with its mode though nothing switches: 5
// comes from the tab that is open from the start, and the second 7 from the one just opened.
TEST_F(SocialParts, TabsThatReopenTellATouchOnTheOpenTabAgain) {
    SpriteFrameCache::addSheet("friend/friend.plist");
    std::vector<int> switches;
    auto* tabs = scene->add(SideTabs::create([&](int mode) { switches.push_back(mode); }), {});
    tabs->setReopens(true);
    tabs->addTab(5, Text::tabFriends, {200, 750});
    tabs->addTab(7, Text::tabFriendSearch, {200, 500});
    director->step();

    tap({250, 750});
    tap({250, 500});
    tap({250, 500});
    EXPECT_THAT(switches, testing::ElementsAre(5, 7, 7));
    EXPECT_EQ(tabs->getMode(), 7);
}

TEST_F(SocialParts, ARowsLightWordsShareOnePlateInsideItsCardAndItsDarkWordsStandOnTheCard) {
    const auto platesOf = [](const Node* row) {
        std::vector<const Node*> plates;
        for (const auto& child : row->getChildren())
            if (child->describe() == "nameplate.png") plates.push_back(child.get());
        return plates;
    };
    // Shared edges count as inside, so a plate that ends exactly at the card's edge passes.
    const auto contains = [](const Rect& outer, const Rect& inner) {
        return outer.minX() <= inner.minX() && outer.maxX() >= inner.maxX() && outer.minY() <= inner.minY() &&
               outer.maxY() >= inner.maxY();
    };
    // A rolling name shows its words in its first child, the label or the window that a long one runs in.
    const auto shownBox = [](const Node* words) {
        return dynamic_cast<const RollingLabel*>(words) ? words->getChildren().front()->getWorldBox()
                                                        : words->getWorldBox();
    };
    constexpr Size kRow{660, 170};
    constexpr Color kSkyBlue{104, 191, 227};

    auto* row = scene->add(Node::create(), {100, 100});
    row->setContentSize(kRow);
    addSideListRowGround(row, kRow, false);
    // The forty letters are far wider than their 200 points, so that name runs inside a window.
    // The plate has to hold the window, not the full length of the words.
    const Node* light[] = {
        row->add(RollingLabel::create("Olive Owl", 280, 46, kSkyBlue), {320, 115}),
        row->add(RollingLabel::create(std::string(40, 'o'), 200, 46, kSkyBlue), {400, 55}),
        row->add(makeLabel("Tales", TextStyle{40, Palette::kGrey}.left()), {180, 55}),
    };
    const Node* dark = row->add(makeLabel("12", TextStyle{40, {0, 97, 153}}), {600, 85});
    // The call gets nothing but the row and finds the light words among its children, so it has to
    // come after they are added.
    addNamePlate(row);
    director->step();

    const auto plates = platesOf(row);
    ASSERT_EQ(plates.size(), 1u);
    const Rect plate = plates.front()->getWorldBox();
    for (const Node* words : light) EXPECT_TRUE(contains(plate, shownBox(words))) << words->describe();
    EXPECT_FALSE(plate.intersects(dark->getWorldBox()));
    // The ground was added before the words, so the row's first child is the card.
    EXPECT_TRUE(contains(row->getChildren().front()->getWorldBox(), plate));

    // Only dark words: the card alone.
    auto* plain = scene->add(Node::create(), {100, 400});
    plain->setContentSize(kRow);
    addSideListRowGround(plain, kRow, false);
    plain->add(makeLabel("Cats", TextStyle{46}), {300, 85});
    addNamePlate(plain);
    EXPECT_THAT(platesOf(plain), testing::IsEmpty());
}

TEST_F(SocialParts, ANameBesideAHeadKeepsItsPlatesWholeMarginOverTheHeadsRim) {
    // As in the friends' rows: the name's box begins a few points past the head's frame.
    constexpr Size kRow{660, 170};
    auto* row = scene->add(Node::create(), {100, 100});
    row->setContentSize(kRow);
    addSideListRowGround(row, kRow, false);
    // The head is added before the name, and the plate comes last of the three. Its place between
    // them in the drawing therefore can't come from the order of adding alone.
    const Node* head = row->add(makeSprite("headbox01.png"), {100, 85});
    const Node* name = row->add(RollingLabel::create("Leo", 280, 46, {104, 191, 227}), {320, 115});
    addNamePlate(row);
    director->step();

    const auto& children = row->getChildren();
    const auto plate = std::ranges::find(children, "nameplate.png", &Node::describe);
    ASSERT_NE(plate, children.end());
    // Measured from the words themselves, not from the 280 points that the name may fill: "Leo" is
    // much shorter, and the plate should hug it.
    const Rect words = name->getChildren().front()->getWorldBox();
    const Rect box = (*plate)->getWorldBox();
    EXPECT_NEAR(words.minX() - box.minX(), kNamePlateMargin.width, 0.5);
    EXPECT_NEAR(box.maxX() - words.maxX(), kNamePlateMargin.width, 0.5);
    // Without an overlap, the drawing order checked below would make no visible difference, so the
    // test insists on one.
    ASSERT_TRUE(box.intersects(head->getWorldBox()));
    // The plate is drawn after the head and before the name.
    const auto order = [&](const Node* node) {
        // Pairs compare by z-order first and by place among the children second, which is how
        // siblings with the same z-order are drawn.
        return std::pair{node->getLocalZOrder(),
                         std::ranges::find(children, node, &Strong<Node>::get) - children.begin()};
    };
    EXPECT_LT(order(head), order(plate->get()));
    EXPECT_LT(order(plate->get()), order(name));
}

// Choices count from 1, and 0 means that nothing is chosen. The view is 340 high with rows of 170,
// so rows 1 and 2 show at first.
TEST_F(SocialParts, NextMovesTheChoiceIntoViewAndStopsAtTheLastRow) {
    std::vector<int> rows(5);
    auto* list = scene->add(ListView::create({660, 340}, 170, &rows, [](Node*, int) {}), {});
    director->step();
    // Two rows show; the second is chosen, and the third comes up by one row.
    int selection = 2;
    const float top = list->getContentOffset().y;
    ASSERT_TRUE(Selection::next(list, selection, 5));
    EXPECT_EQ(selection, 3);
    // Row 3 lies just below the view, so the list moves by exactly one row and no further.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, top + 170);
    // The choice is set by hand to the last row but one, so that one more move reaches the end.
    selection = 4;
    ASSERT_TRUE(Selection::next(list, selection, 5));
    EXPECT_FALSE(Selection::hasNext(selection, 5));
    // At the last row the call reports failure and leaves the choice at 5 instead of starting
    // again from the top.
    EXPECT_FALSE(Selection::next(list, selection, 5));
    EXPECT_EQ(selection, 5);
    // With nothing chosen there is no row to go on from, so row 1 isn't picked.
    selection = 0;
    EXPECT_FALSE(Selection::next(list, selection, 5));
}

TEST_F(SocialParts, TheChatShowsTheFootOfItsNewestMessageAlsoWhenItIsTallerThanTheView) {
    SpriteFrameCache::addSheet("friend/friend.plist");
    const std::string uid = TestDatabases::signInVisitor();
    for (const std::string& content : {std::string("hi"), std::string(150, 'a')}) {
        MySqlite::user()->insertChatInfo({.chatId = MySqlite::createVisitorUid(),
                                          .sendUid = "leo",
                                          .receiveUid = uid,
                                          .time = "2026-12-29 08:00:00",
                                          .content = content});
    }
    auto* chat = scene->add(ChatLayer::create("leo", "Leo", {}), {});
    director->step();
    const auto found = std::ranges::find_if(
        chat->getChildren(), [](const Node* child) { return dynamic_cast<const ListView*>(child) != nullptr; });
    ASSERT_NE(found, chat->getChildren().end());
    const auto* table = static_cast<const ListView*>(found->get());
    // Below 0 the content is taller than the view and can scroll. If it all fitted, the next check
    // would prove little.
    ASSERT_LT(table->minContainerOffset().y, 0);
    // An offset of 0 puts the foot of the content at the foot of the view, while the lowest offset
    // would show its top.
    EXPECT_EQ(table->getContentOffset().y, 0);
}

// A row is as tall as the bubble that it draws and a little room above it, however many lines its text has.
TEST_F(SocialParts, AChatRowFollowsTheHeightOfItsBubble) {
    SpriteFrameCache::addSheet("friend/friend.plist");
    const std::string uid = TestDatabases::signInVisitor();
    // Both wrap into a line more at a larger size.
    for (const std::string& content :
         {std::string("Can we read the story of the little red hen again tomorrow after school please"),
          std::string("We read a story about a bear who lost his hat and looked for it everywhere in the wood")}) {
        MySqlite::user()->insertChatInfo({.chatId = MySqlite::createVisitorUid(),
                                          .sendUid = "leo",
                                          .receiveUid = uid,
                                          .time = "2026-12-29 08:00:00",
                                          .content = content});
    }
    scene->add(ChatLayer::create("leo", "Leo", {}), {});
    director->step();
    std::vector<const DialogLabel*> bubbles;
    // A `std::function` lets the lambda call itself by name. Unlike `boxesOf`, this walk also
    // enters hidden nodes.
    const std::function<void(const Node*)> collect = [&](const Node* node) {
        if (const auto* bubble = dynamic_cast<const DialogLabel*>(node)) bubbles.push_back(bubble);
        for (const Node* child : node->getChildren()) collect(child);
    };
    collect(runningScene());
    ASSERT_EQ(bubbles.size(), 2u);
    // Less than a line of text stands over each bubble, and each fits its row.
    constexpr float kLine = 65;
    for (const DialogLabel* bubble : bubbles) {
        // The bubble's parent is its row. A negative rest means that the bubble sticks out of the
        // row, and 65 or more means that the row was made at least a line too tall.
        const float room = bubble->getParent()->getHeight() - bubble->getHeight();
        EXPECT_GE(room, 0) << bubble->getHeight();
        EXPECT_LT(room, kLine) << bubble->getHeight();
    }
}

TEST_F(SocialParts, TheHeadsOfMessagesStayApartAndTheEmoticonsInsideTheirPanel) {
    SpriteFrameCache::addSheet("friend/friend.plist");
    const std::string uid = TestDatabases::signInVisitor();
    const std::string longest = "Owls are the best birds in the whole wide world, and I like them very much indeed";
    // A long message from the partner, then a short and a long one from the visitor. This covers
    // both sides of the chat and puts a low row between two tall ones, where heads would collide
    // first.
    for (const auto& [sender, content] :
         {std::pair<std::string, std::string>("leo", longest), {uid, "hi"}, {uid, longest}}) {
        MySqlite::user()->insertChatInfo({.chatId = MySqlite::createVisitorUid(),
                                          .sendUid = sender,
                                          .receiveUid = sender == uid ? "leo" : uid,
                                          .time = "2026-12-29 08:00:00",
                                          .content = content});
    }
    // Where the friends' panel holds it.
    auto* frame = scene->add(makeSprite("friendlistbg.png"), kWinCenter);
    auto* chat = frame->add(ChatLayer::create("leo", "Leo", {}), {500, 50});
    director->step();
    const std::vector<Rect> heads = boxesOf("headbox01.png");
    ASSERT_EQ(heads.size(), 3u);
    // Comparing neighbours is enough for heads that follow one another down the list.
    for (std::size_t i = 1; i < heads.size(); ++i) EXPECT_FALSE(heads[i - 1].intersects(heads[i])) << i;
    // Each bubble stands whole between the sides of the chat, clear of its head.
    const auto table = std::ranges::find_if(
        chat->getChildren(), [](const Node* child) { return dynamic_cast<const ListView*>(child) != nullptr; });
    ASSERT_NE(table, chat->getChildren().end());
    const Rect view = (*table)->getWorldBox();
    const std::vector<Rect> bubbles = boxesOf("dialogbox01.png");
    ASSERT_EQ(bubbles.size(), 3u);
    // Heads and bubbles were both gathered in drawing order, one for each message, so the same
    // index means the same message. The size checks above keep the index in range.
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        EXPECT_GE(bubbles[i].minX(), view.minX()) << i;
        EXPECT_LE(bubbles[i].maxX(), view.maxX()) << i;
        EXPECT_FALSE(bubbles[i].intersects(heads[i])) << i;
    }

    tapOn("lookbutton.png");
    settle();
    const std::vector<Rect> panels = boxesOf("lookbg.png");
    ASSERT_EQ(panels.size(), 1u);
    // It opens inside the border of the friends' panel.
    const std::vector<Rect> frames = boxesOf("friendlistbg.png");
    ASSERT_EQ(frames.size(), 1u);
    // 28 points are kept free at the right side for the border of the friends' panel.
    EXPECT_LE(panels[0].maxX(), frames[0].maxX() - 28);
    // The panel's border is 10 thick.
    const Rect inside{panels[0].origin + Vec2{10, 10}, panels[0].size + Size{-20, -20}};
    // Emoticon numbers start at 1, so the count itself is the last valid number.
    for (int number = 1; number <= DialogLabel::kEmoticonCount; ++number) {
        // This searches the whole scene, which works because no message here holds an emoticon.
        // One in a bubble would be measured against the panel too, and fail.
        const std::vector<Rect> looks = boxesOf(DialogLabel::emoticonName(number) + ".png");
        ASSERT_FALSE(looks.empty()) << number;
        for (const Rect& look : looks)
            EXPECT_TRUE(inside.contains(look.origin) && inside.contains({look.maxX(), look.maxY()})) << number;
    }
}
