#include "engine/widgets/ScrollView.h"
#include "model/TextTables.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"

namespace {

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
    EXPECT_TRUE(findLayer(LayerTag::Guide));

    tap(kWinCenter);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(findLayer(LayerTag::Guide));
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
    EXPECT_TRUE(findLayer(LayerTag::Guide));
    EXPECT_EQ(taps, 0);

    tap(kWinCenter);
    EXPECT_EQ(taps, 1);
}

TEST_F(GuideTest, EveryBubbleStaysInTheWindowAndEndsItsStepAfterTheTargetHasGone) {
    for (int id = 1; id <= toInt(GuideId::ChooseAnimation); ++id) {
        SCOPED_TRACE(id);
        Node* target = addButton(scene, "surebtn01.png", {id % 2 ? 60.0f : 1860.0f, id % 3 ? 60.0f : 1020.0f}, {});
        show(static_cast<GuideId>(id), target);
        target->removeFromParent();
        director->step();

        const std::string& text = Global::readHelpXml(id + 1);
        const Rect box = findShown(text)->getWorldBox();
        const Rect window{{}, kWinSize};
        EXPECT_TRUE(window.contains(box.origin) && window.contains(box.origin + box.size.center() * 2));
        tapOn(text);
        EXPECT_FALSE(findLayer(LayerTag::Guide));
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
    EXPECT_FALSE(findLayer(LayerTag::Guide));
}

TEST_F(GuideTest, APlayerRestsUntilTheLastGuideHasLeft) {
    Node* player = showLayer(Layer::create(), LayerTag::PlayStoryLayer);
    show(GuideId::PlayerButton, button);
    show(GuideId::Preview, button);
    tap(kWinCenter);
    EXPECT_TRUE(player->isPaused());
    tap(kWinCenter);
    EXPECT_FALSE(player->isPaused());
}

}  // namespace
