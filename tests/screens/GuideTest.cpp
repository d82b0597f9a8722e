#include "engine/graphics/Capture.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"
#include "model/TextTables.h"
#include "screens/playback/PlayStoryLayer.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/GuideForm.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/PlayerHold.h"

namespace {

// How wide a guide's text is where it wraps at the bubble's full width.
float fullWidthOf(std::string_view text) {
    return makeLabel(text, TextStyle{45, kWhite}.wrap(445).lineHeight(50))->getWidth();
}

class GuideTest : public UiTest {
protected:
    GuideTest() {
        TestDatabases::signInVisitor();
        button = addButton(scene, "surebtn01.png", kWinCenter, [this] { ++taps; });
    }
    ~GuideTest() override { director->reset(); }

    void show(GuideId guide, Node* target) {
        Global::addGuideLayer(scene, guide, Global::readHelpXml(toInt(guide) + 1), target, "");
        director->step();
    }

    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    MyButton* button;
    int taps = 0;
};

TEST_F(GuideTest, TakesStrayTapsAndPressesItsTargetOnce) {
    addButton(scene, "close01.png", {200, 200}, [this] { taps += 100; });
    show(GuideId::MyStories, button);
    show(GuideId::MyStories, button);
    tap({200, 200});
    EXPECT_TRUE(findLayer<GuideLayer>());

    tap(kWinCenter);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(findLayer<GuideLayer>());
    EXPECT_FALSE(offerGuide(scene, GuideId::MyStories, button));

    show(GuideId::MyStories, button);
    tap(kWinCenter);
    EXPECT_EQ(device.askUserDatabase("select count(*) from t_user_props"), "1");
}

// A thing on a page is drawn smaller than its picture, and the hole around it must be as small.
TEST_F(GuideTest, AHoleWithoutAShapeIsAsLargeAsItsTargetLooks) {
    button->setScale(0.5f);
    show(GuideId::MyStories, button);
    tap(kWinCenter + Vec2{button->getContentSize().width * 0.4f, 0});
    EXPECT_TRUE(findLayer<GuideLayer>());
    EXPECT_EQ(taps, 0);

    tap(kWinCenter);
    EXPECT_EQ(taps, 1);
}

// Its tail points at the hole, wherever the target lies.
TEST_F(GuideTest, EveryBubbleStaysInTheWindowAndEndsItsStepAfterTheTargetHasGone) {
    const auto distance = [](const Rect& box, Vec2 point) {
        return point.distance(
            {std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())});
    };
    for (int id = 1; id <= toInt(GuideId::ChooseAnimation); ++id) {
        SCOPED_TRACE(id);
        Node* target = addButton(scene, "surebtn01.png", {id % 2 ? 60.0f : 1860.0f, id % 3 ? 60.0f : 1020.0f}, {});
        const GuideForm& form = GuideForm::of(static_cast<GuideId>(id));
        show(form.guide, target);
        if (!form.holePoint && form.hole != GuideForm::Hole::AtLeftEdge) {
            const bool followsText = form.bubble.tail == GuideForm::Bubble::Tail::Below;
            const Node* bubble = findShown(followsText ? "guidetextbg02.png" : "guidetextbg01.png");
            const Vec2 middle = bubble->getContentSize().center();
            const Vec2 tip = middle + (followsText ? GuideLayer::kTailBelowTip : GuideLayer::kTailBesideTip);
            const Rect hole = target->getWorldBox();
            EXPECT_LE(distance(hole, bubble->convertToWorldSpace(tip)),
                      distance(hole, bubble->convertToWorldSpace(middle)));
        }
        target->removeFromParent();
        director->step();

        const std::string& text = Global::readHelpXml(id + 1);
        const Rect box = findShown(text)->getWorldBox();
        const Rect window{{}, kWinSize};
        EXPECT_TRUE(window.contains(box.origin) && window.contains(box.origin + box.size.center() * 2));
        tapOn(text);
        EXPECT_FALSE(findLayer<GuideLayer>());
    }
}

// A bubble whose own place would lie on words takes the mirror of that place that leaves them showing.
TEST_F(GuideTest, ABubbleLeavesTheWordsAroundItsTargetShowing) {
    show(GuideId::CreateStory, button);
    const Rect own = findShown("guidetextbg02.png")->getWorldBox();
    findLayer<GuideLayer>()->removeFromParent();
    director->step();
    const Node* title = scene->add(makeLabel("Sunny Meadow"), own.center());
    show(GuideId::CreateStory, button);
    const Rect moved = findShown("guidetextbg02.png")->getWorldBox();
    EXPECT_FALSE(moved.intersects(title->getWorldBox()));
    // It stays by its target.
    const Rect near{moved.origin - Vec2{150, 150}, {moved.size.width + 300, moved.size.height + 300}};
    EXPECT_TRUE(near.intersects(button->getWorldBox()));
}

// Where every place lies on pictures, the bubble leaves the one with words drawn in it, as on a ribbon, showing.
TEST_F(GuideTest, ABubbleCoversPlainPicturesBeforeANameDrawnInAPicture) {
    constexpr Size kCell{160, 90};
    show(GuideId::CreateStory, button);
    const Rect own = findShown("guidetextbg02.png")->getWorldBox();
    findLayer<GuideLayer>()->removeFromParent();
    director->step();
    const Node* name = scene->add(makeSprite("weixin.png"), own.center());
    for (float x = 0; x < kWinSize.width; x += kCell.width) {
        for (float y = 0; y < kWinSize.height; y += kCell.height) {
            const Rect cell{{x, y}, kCell};
            if (cell.intersects(name->getWorldBox()) || cell.intersects(button->getWorldBox())) continue;
            auto* picture = scene->add(makeSprite("surebtn01.png"), cell.center());
            picture->setScale(0.9f * kCell.height / picture->getContentSize().height);
        }
    }
    show(GuideId::CreateStory, button);
    EXPECT_FALSE(findShown("guidetextbg02.png")->getWorldBox().intersects(name->getWorldBox()));
}

// The target is one of two pictures to pick from, as in the chooser of places: a name above each, its buttons below,
// and the chooser's tabs and buttons around. The bubble leaves the other picture in sight, however little of it its own
// place would hide, and finds the free ground below.
TEST_F(GuideTest, ABubbleLeavesTheTilesOfAChooserInSight) {
    constexpr Size kTile{512, 288};
    button->removeFromParent();
    std::vector<const Node*> tiles;
    for (const float x : {650.0f, 1267.0f}) {
        Node* tile = addButton(scene, "surebtn01.png", {x, 492}, {});
        tile->setScale(kTile.width / tile->getContentSize().width, kTile.height / tile->getContentSize().height);
        tiles.push_back(tile);
        scene->add(makeLabel("Sunny"), {x, 822});
        scene->add(makeLabel("Meadow"), {x, 772});
        for (const float nudge : {-100.0f, 0.0f, 100.0f}) addButton(scene, "close01.png", {x + nudge, 262}, {});
    }
    for (const float y : {590.0f, 840.0f}) scene->add(makeLabel("Places"), {228, y});
    for (const Vec2 place : {Vec2{1620, 560}, Vec2{1495, 195}, Vec2{1616, 976}})
        addButton(scene, "close01.png", place, {});
    show(GuideId::ChooseBackground, const_cast<Node*>(tiles.front()));
    const Node* bubble = findShown("guidetextbg02.png");
    const Rect other = tiles.back()->getWorldBox();
    const Image ink = Capture::node(*bubble, 1, other);
    int covered = 0;
    for (int y = 0; y < ink.getHeight(); ++y)
        for (int x = 0; x < ink.getWidth(); ++x) covered += ink.getPixel(x, y).b > 40;
    EXPECT_EQ(covered, 0);
}

// Whether the tail of `bubble` points at `target`, as a child reads it: its tip lies near the target, and the tail's
// line drawn on from its root through its tip meets the target, unless the tip is at the target already.
bool tailPointsAt(const Node* bubble, bool followsText, const Rect& target) {
    constexpr float kNear = 200;
    constexpr float kAtTarget = 30;
    const Vec2 middle = bubble->getContentSize().center();
    const Vec2 tip =
        bubble->convertToWorldSpace(middle + (followsText ? GuideLayer::kTailBelowTip : GuideLayer::kTailBesideTip));
    const Vec2 root =
        bubble->convertToWorldSpace(middle + (followsText ? GuideLayer::kTailBelowRoot : GuideLayer::kTailBesideRoot));
    const auto distance = [&](Vec2 point) {
        return point.distance(
            {std::clamp(point.x, target.minX(), target.maxX()), std::clamp(point.y, target.minY(), target.maxY())});
    };
    if (distance(tip) > kNear) return false;
    if (distance(tip) <= kAtTarget) return true;
    const Vec2 way = (tip - root) / tip.distance(root);
    for (float along = 0; along <= 2 * kNear; ++along)
        if (target.contains(tip + way * along)) return true;
    return false;
}

// All around the target but on one side lie words, buttons or pictures. The bubble finds that side, however far from
// its own place, and leaves all of them showing; its tail points at the target. Where the free ground lies beyond a
// band of pictures, too far for the tail to reach the target from there, the bubble stays by its target on the
// pictures. Where the free ground is one large picture that opens something, with the target on its edge, as a story's
// picture with its play button, the bubble lies on it with its tail's tip on it.
TEST_F(GuideTest, ABubbleFindsTheSideOfItsTargetWhereItCoversNothing) {
    enum class Filler { Words, Buttons, Pictures };
    struct Case {
        GuideId guide;
        Vec2 freeSide;
        Filler filler;
        float gap = 0;
        Vec2 target = kWinCenter;
        bool isGroundAButton = false;
    };
    constexpr Size kCell{160, 90};
    constexpr Size kFree{900, 420};
    for (const auto& [guide, freeSide, filler, gap, at, isGroundAButton] :
         {Case{GuideId::CreateStory, {0, -1}, Filler::Buttons}, Case{GuideId::CreateStory, {0, 1}, Filler::Words},
          Case{GuideId::DeleteStory, {1, 0}, Filler::Pictures}, Case{GuideId::DeleteStory, {-1, 0}, Filler::Buttons},
          Case{GuideId::DeleteStory, {1, 0}, Filler::Pictures, 300, {300, 540}},
          Case{GuideId::CreateStory, {0, 1}, Filler::Pictures, 300, {960, 250}},
          Case{GuideId::CreateStory, {0, 1}, Filler::Pictures, 0, {960, 400}, true}}) {
        SCOPED_TRACE(testing::Message() << toInt(guide) << " free at " << freeSide.x << ", " << freeSide.y << " beyond "
                                        << gap);
        button->setPosition(at);
        const Rect target = button->getWorldBox();
        const Vec2 edge = isGroundAButton ? target.center()
                                          : target.center() + Vec2{freeSide.x * (target.size.width + 2 * gap),
                                                                   freeSide.y * (target.size.height + 2 * gap)} /
                                                                  2;
        const Vec2 middle = edge + Vec2{freeSide.x * kFree.width, freeSide.y * kFree.height} / 2;
        const Rect ground{middle - kFree.center(), kFree};

        std::vector<Node*> things;
        Node* picture = nullptr;
        if (isGroundAButton) {
            picture = addButton(scene, "surebtn01.png", ground.center(), {});
            picture->setScale(ground.size.width / picture->getContentSize().width,
                              ground.size.height / picture->getContentSize().height);
            button->setLocalZOrder(1);
        }
        for (float x = 0; x < kWinSize.width; x += kCell.width) {
            for (float y = 0; y < kWinSize.height; y += kCell.height) {
                const Rect cell{{x, y}, kCell};
                if (cell.intersects(ground) || cell.intersects(target)) continue;
                Node* thing = nullptr;
                if (filler == Filler::Words) {
                    thing = scene->add(makeLabel("Bedtime"), cell.center());
                } else {
                    if (filler == Filler::Buttons) {
                        thing = addButton(scene, "surebtn01.png", cell.center(), {});
                    } else {
                        thing = scene->add(makeSprite("surebtn01.png"), cell.center());
                    }
                    const Size size = thing->getContentSize();
                    thing->setScale(0.9f * std::min(kCell.width / size.width, kCell.height / size.height));
                }
                things.push_back(thing);
            }
        }
        show(guide, button);
        const bool followsText = GuideForm::of(guide).bubble.tail == GuideForm::Bubble::Tail::Below;
        const Node* shown = findShown(followsText ? "guidetextbg02.png" : "guidetextbg01.png");
        EXPECT_TRUE(tailPointsAt(shown, followsText, target));
        if (picture) {
            const Vec2 tip = shown->convertToWorldSpace(shown->getContentSize().center() + GuideLayer::kTailBelowTip);
            EXPECT_TRUE(picture->getWorldBox().contains(tip)) << "its tail ends at " << tip.x << ", " << tip.y;
        }
        const Rect bubble = shown->getWorldBox();
        for (const Node* thing : gap > 0 ? std::vector<Node*>{} : things) {
            const Rect box = thing->getWorldBox();
            const float width = std::min(bubble.maxX(), box.maxX()) - std::max(bubble.minX(), box.minX());
            const float height = std::min(bubble.maxY(), box.maxY()) - std::max(bubble.minY(), box.minY());
            EXPECT_FALSE(width > 1 && height > 1) << "under the bubble at " << box.center().x << ", " << box.center().y;
        }

        findLayer<GuideLayer>()->removeFromParent();
        for (Node* thing : things) thing->removeFromParent();
        if (picture) picture->removeFromParent();
        director->step();
    }
}

// The fingertip stays where the step points, and the hand turns about it, or comes from the other side, off the words
// where it would lie.
TEST_F(GuideTest, AHandTurnsOffTheWordsBesideItsTargetAndKeepsItsFingertip) {
    const auto fingertip = [] { return findShown("finger.png")->getParent()->convertToWorldSpace({}); };
    for (const GuideId guide : {GuideId::MyStories, GuideId::CreateStory}) {
        SCOPED_TRACE(toInt(guide));
        const Vec2 finger = GuideForm::of(guide).finger;
        const float side = finger.x < 0 ? -1 : 1;
        const Vec2 tip = kWinCenter + finger + Vec2{side * GuideLayer::kFingertip.x, GuideLayer::kFingertip.y};
        show(guide, button);
        EXPECT_LT(fingertip().distance(tip), 0.5f);
        const Rect own = findShown("finger.png")->getWorldBox();
        findLayer<GuideLayer>()->removeFromParent();
        director->step();

        // Where the hand's palm was, clear of its fingertip.
        Node* word = scene->add(makeLabel("Edit"), own.center() + (own.center() - tip) / 2);
        show(guide, button);
        EXPECT_LT(fingertip().distance(tip), 0.5f);
        const Image ink = Capture::node(*findShown("finger.png"), 1, word->getWorldBox());
        int covered = 0;
        for (int y = 0; y < ink.getHeight(); ++y)
            for (int x = 0; x < ink.getWidth(); ++x) covered += ink.getPixel(x, y).r > 40;
        EXPECT_EQ(covered, 0);

        findLayer<GuideLayer>()->removeFromParent();
        word->removeFromParent();
        director->step();
    }
}

// Where the bubble follows its text, the text fills its lines. Every letter lies on the bubble's blue, at full size.
TEST_F(GuideTest, EveryTextFitsItsBubble) {
    constexpr float kFontSize = 45;
    constexpr float kFilledLine = 420;
    const auto isInk = [](Color color) { return color.r > 100; };
    const auto isBlue = [](Color color) { return color.b > color.r + 40; };
    for (int id = 1; id <= toInt(GuideId::ChooseAnimation); ++id) {
        const auto guide = static_cast<GuideId>(id);
        SCOPED_TRACE(id);
        Node* target = addButton(scene, "surebtn01.png", kWinCenter, {});
        show(guide, target);
        const Node* layer = findLayer<GuideLayer>();
        ASSERT_TRUE(layer);
        const bool followsText = GuideForm::of(guide).bubble.tail == GuideForm::Bubble::Tail::Below;
        const auto* label = dynamic_cast<const Label*>(findShown(Global::readHelpXml(id + 1), layer));
        const Node* bubble = findShown(followsText ? "guidetextbg02.png" : "guidetextbg01.png", layer);
        ASSERT_TRUE(label && bubble);

        EXPECT_EQ(label->getFontSize(), kFontSize);
        if (followsText) {
            EXPECT_GE(fullWidthOf(label->getString()), kFilledLine);
        }
        const Rect box = label->getWorldBox();
        const Image letters = Capture::node(*label, 1, box);
        const Image ground = Capture::node(*bubble, 1, box);
        int offBubble = 0;
        for (int y = 0; y < letters.getHeight(); ++y)
            for (int x = 0; x < letters.getWidth(); ++x)
                offBubble += isInk(letters.getPixel(x, y)) && !isBlue(ground.getPixel(x, y));
        EXPECT_EQ(offBubble, 0) << label->getString() << ": " << label->getWidth() << " x " << label->getHeight();

        findLayer<GuideLayer>()->removeFromParent();
        target->removeFromParent();
        director->step();
    }
}

// k is the text's width over 460, however short the text: a few words get a small bubble. The width is the text's as
// it wraps at its full width, before its lines are made even.
TEST_F(GuideTest, ABubbleThatFollowsItsTextIsScaledByTheTextsWidthOver460) {
    constexpr float kFullTextWidth = 460;
    for (const auto guide : {GuideId::CreateStory, GuideId::ConfirmBackground, GuideId::RecordingTime}) {
        const Vec2 look = GuideForm::of(guide).bubble.scale;
        for (const std::string& text :
             std::vector<std::string>{"Tap", "Tap here to begin", Global::readHelpXml(toInt(guide) + 1)}) {
            SCOPED_TRACE(text);
            Global::addGuideLayer(scene, guide, text, button, "");
            director->step();
            const Node* layer = findLayer<GuideLayer>();
            ASSERT_TRUE(layer);
            const auto* label = dynamic_cast<const Label*>(findShown(text, layer));
            const Node* bubble = findShown("guidetextbg02.png", layer);
            ASSERT_TRUE(label && bubble);
            const float k = fullWidthOf(text) / kFullTextWidth;
            // Its side is the placing's: a mirror of its own place where that covers less.
            EXPECT_FLOAT_EQ(std::abs(bubble->getScaleX()), std::abs(look.x * k));
            EXPECT_FLOAT_EQ(std::abs(bubble->getScaleY()), std::abs(look.y * k));
            findLayer<GuideLayer>()->removeFromParent();
            director->step();
        }
    }
}

TEST_F(GuideTest, AListCanBeDraggedThroughItsHole) {
    auto* content = Node::create();
    content->setContentSize({300, 2000});
    auto* list = scene->add(ScrollView::create({300, 600}, content), {100, 100});
    const Vec2 before = list->getContentOffset();
    show(GuideId::ScrollItems, list);
    drag({200, 300}, {200, 500});
    EXPECT_NE(list->getContentOffset(), before);
    EXPECT_FALSE(findLayer<GuideLayer>());
}

TEST_F(GuideTest, APlayerRestsUntilTheLastGuideHasLeft) {
    struct Player : Layer, HeldPlayer {};
    Node* player = showAs<PlayStoryLayer>(new Player);
    show(GuideId::PlayerButton, button);
    show(GuideId::Preview, button);
    tap(kWinCenter);
    EXPECT_TRUE(player->isPaused());
    tap(kWinCenter);
    EXPECT_FALSE(player->isPaused());
}

}  // namespace
