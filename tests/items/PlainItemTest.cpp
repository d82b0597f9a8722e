/*
 * Runs single items through the engine and checks what a user would see: where they stand, what
 * they show and what a touch does. An item is placed directly in the scene or on an editor canvas,
 * or it comes from a script that play() opens, where slashes part the items and each begins with
 * its id, x and y. Time passes only as a test advances the director or waits, so positions can be
 * checked at chosen moments. An open canvas changes how items stop and whether weather offers a
 * delete button, so the order of openCanvas() and play() matters.
 */
#include <gmock/gmock.h>

#include "ItemTest.h"
#include "screens/playback/PlayStoryLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlainItemTest = ItemTest;

constexpr int kDepthScaled = 1;
constexpr int kStill = 4;
constexpr int kWalker = 20;
constexpr int kSun = 317;
constexpr int kRain = 318;

TEST_F(PlainItemTest, EveryCatalogueItemMovesWithItsOwnArtAndStaysOnItsPage) {
    ASSERT_EQ(catalogue.size(), std::size_t{ItemId::kLast});
    auto* canvas = openCanvas();
    ItemList items;
    for (const auto& [itemId, row] : catalogue) {
        // Pages are 1920 wide, so x 2000 starts each item 80 inside the second page. The 1919.9
        // below is that page's left edge with a little room for rounding.
        Item* each = items.emplace_back(place(canvas, itemId, {2000, 300}));
        EXPECT_TRUE(each->isResExist() && each->getWidth() > 0) << itemId;
        each->playAnimation();
        each->stopMove();
        for (const auto name : Item::animationNamesOf(itemId)) EXPECT_TRUE(each->getSkeleton()->hasAnimation(name));
        each->move();
    }
    // Looking after each second also catches an item that strays over the edge and is back by the
    // end.
    for (int second = 0; second < 8; ++second) {
        director->advance(1);
        for (const Item* each : items) ASSERT_GE(each->getPositionX(), 1919.9f) << each->getItemId();
    }
    EXPECT_THAT(log.missingAssets, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PlainItemTest, AnItemWithoutArtIsAStandInThatDoesNothing) {
    EXPECT_EQ(Item::create({.itemId = 357}, 100), nullptr);
    // The row is taken by value, so the part list put in below changes this copy and leaves the
    // catalogue whole for the other ids.
    for (auto [itemId, row] : catalogue) {
        if (itemId < ItemId::kPigeon) continue;
        row.partIdList = {ItemId::kRabbit, 9999};
        Item* lost = scene->add(Item::create(row, 100));
        lost->move();
        lost->checkCollision();
        lost->replayMove(1);
        lost->stopMove();
        lost->playAnimation();
        EXPECT_TRUE(findShown("cantfind.png", lost)) << itemId;
        EXPECT_FALSE(lost->hasActions() || lost->isReplayTouch()) << itemId;
        EXPECT_EQ(lost->getBoundingBox().size, lost->getContentSize()) << itemId;
    }
}

TEST_F(PlainItemTest, DepthAndTrimScaleWithinTheirLimitsAndButtonsKeepTheirSize) {
    Item* tree = place(scene, kDepthScaled, {500, 540});
    EXPECT_FLOAT_EQ(tree->getScale(), 0.375f);
    // The depth scale is settled when an item is placed: moving this tree to y 756 leaves it at
    // 0.375, while a new one placed there gets the minimum.
    tree->setItemPosition({500, 756});
    EXPECT_FLOAT_EQ(tree->getScale(), 0.375f);
    EXPECT_FLOAT_EQ(place(scene, kDepthScaled, {500, 756})->getScale(), Item::kMinScale);
    tree->changeItemTrim(5);
    EXPECT_FLOAT_EQ(tree->getItemTrim(), 1);
    tree->changeItemTrim(2);
    // Trim stops at 1, and at that limit it doubles the depth scale: 0.375 becomes 0.75 of the
    // natural width.
    EXPECT_FLOAT_EQ(tree->getBoundingBox().size.width, tree->getWidth() * 0.75f);
    // The button is measured in the world, after its scaled parent, so it has to undo the item's
    // scale to keep its own size.
    EXPECT_NEAR(tree->getScaleBtn()->getWorldBox().size.width, tree->getScaleBtn()->getWidth(), 0.01);
}

TEST_F(PlainItemTest, AStoppedItemGoesHomeExceptInTheEditorAndRestartsDoNotAddUp) {
    Item* walker = place(scene, kWalker, {900, 300});
    // Nine moves that added up would carry the walker about nine times the 250 expected after a
    // second. It may set off either way, hence the absolute distance.
    for (int again = 0; again < 9; ++again) walker->move();
    director->advance(1);
    EXPECT_NEAR(std::abs(walker->getPositionX() - 900), 250, 50.1);
    walker->stopMove();
    EXPECT_EQ(walker->getPositionX(), 900);

    // With a canvas open, the same stop leaves the walker where it got to instead of sending it
    // back to 900.
    openCanvas();
    walker->move();
    director->advance(0.5f);
    const Vec2 reached = walker->getPosition();
    walker->stopMove();
    director->advance(1);
    EXPECT_EQ(walker->getPosition(), reached);
}

// Items ask for the player that lives. One that is closed while the next opens leaves the next one found, and the
// last, once gone, leaves none.
TEST_F(PlainItemTest, OnlyAPlayerThatLivesIsFound) {
    play("20,900,300,0,100");
    TestPlayer* first = player;
    EXPECT_EQ(LivePages::find(), first);
    first->removeFromParent();
    // No step runs between the first player's removal and this, so the two overlap.
    TestPlayer* second = showAs<PlayStoryLayer>(new TestPlayer);
    director->step();
    EXPECT_EQ(LivePages::find(), second);
    second->removeFromParent();
    director->step();
    EXPECT_EQ(LivePages::find(), nullptr);
}

TEST_F(PlainItemTest, TheMousePeeksOutHidesAndComesBack) {
    Item* mouse = place(scene, ItemId::kMouse, kWinCenter);
    const float hidden = mouse->getSkeleton()->getPositionY();
    mouse->move();
    // The heights are awaited in this order, so a mouse that comes out and stays out fails at 0.
    for (const float rise : {90, 0, 90})
        EXPECT_TRUE(waitFor([&] { return std::abs(mouse->getSkeleton()->getPositionY() - hidden - rise) < 0.01f; }));
}

TEST_F(PlainItemTest, WeatherFillsItsOwnPageAndCanBeDeletedOnlyOnACanvas) {
    auto* canvas = openCanvas();
    Item* sun = place(canvas, kSun, {2200, 800});
    sun->move();
    // Moved twice, the sun must still show one layer: a second would be found after the single
    // deletion below.
    sun->move();
    // Scrolls the second page into the window, so the weather's box must equal the window's and
    // the corner tap can reach its button.
    canvas->setPositionX(-1920);
    EXPECT_EQ(findShown("s0004.png")->getWorldBox(), (Rect{{}, kWinSize}));
    tap({1880, 1040});
    settle();
    EXPECT_EQ(canvas->deleted.size(), 1u);
    EXPECT_FALSE(findShown("s0004.png"));

    // While the preview plays over the canvas, weather that starts on the canvas offers no button.
    play("");
    place(canvas, kSun, {2200, 800})->move();
    EXPECT_TRUE(findShown("s0004.png"));
    EXPECT_FALSE(findShown("removebtn01.png"));

    play(fmt::format("{},2200,800,0,100", kRain));
    // 2880 is the second page's left edge plus half a page, 1920 + 960, and 1080 is its top.
    EXPECT_EQ(findShown("item/item318/item318.plist")->convertToWorldSpace({}), Vec2(2880, 1080));
    EXPECT_FALSE(findShown("removebtn01.png"));
}

TEST_F(PlainItemTest, TheEditingHandlesReachTheCanvas) {
    auto* canvas = openCanvas();
    Item* still = place(canvas, kStill, kWinCenter);
    still->setVisibleLineBox(true);
    tapOn("Resize");
    settle();
    EXPECT_TRUE(canvas->isScaling);

    // The item shakes exactly as long as it carries the canvas's delete menu, and taking the
    // button away must undo both.
    still->addDeleteBtn();
    EXPECT_TRUE(still->isShaking() && canvas->deleteMenu->getParent() == still);
    still->removeDeleteBtn();
    EXPECT_FALSE(still->isShaking() || canvas->deleteMenu || findShown("removebtn01.png"));

    still->addDeleteBtn();
    tapOn("removebtn01.png");
    settle();
    EXPECT_THAT(canvas->deleted, ElementsAre(still));
    EXPECT_FALSE(canvas->deleteMenu || still->getParent());
}

TEST_F(PlainItemTest, TapsStepThroughTheAnimationsAndOthersReachThePage) {
    play("334,900,500,0,100");
    // The fourth tap comes round to the first animation again.
    for (const auto name : {"hypnosis", "stand", "move", "hypnosis"}) {
        tapOnItem(item());
        EXPECT_EQ(animationOf(item()), name);
    }
    EXPECT_FALSE(item()->isVisibleLineBox()) << "the frame goes with the finger";
    Input::touchBegan(0, item()->getBoundingBox().center());
    EXPECT_TRUE(item()->isVisibleLineBox());
    Input::touchEnded(0, item()->getBoundingBox().center());
    EXPECT_FALSE(item()->isVisibleLineBox());
    EXPECT_FALSE(findShown("Resize"));
    EXPECT_EQ(player->pageTouches, 0);
    tap({50, 50});
    EXPECT_EQ(player->pageTouches, 1);
}

TEST_F(PlainItemTest, ThePlaneFiresOneBurstAtATimeAndCrashesIntoTheObstacle) {
    play("112,900,900,0,100/3,900,200,0,100");
    tapOnItem(item());
    director->advance(0.3f);
    // This tap falls within the first burst and must not start another, or more than three bullets
    // would be counted.
    tapOnItem(item());
    // Strong references keep spent bullets alive, so a later one cannot take an old one's address
    // and go uncounted.
    std::set<Strong<ItemBullet>> shots(bullets().begin(), bullets().end());
    // The condition is false on purpose: the wait runs its full length and gathers bullets at each
    // check.
    waitFor([&] { return shots.insert(bullets().begin(), bullets().end()), false; }, 2);
    EXPECT_EQ(shots.size(), 3u);

    item()->stopMove();
    drag({900, 900}, {900, 200});
    EXPECT_EQ(player->getItemList().size(), 2u) << "it is safe in the hand";
    // The collision counts only from the step after the release. The plane is then gone, and
    // item() finds the obstacle.
    director->step();
    ASSERT_EQ(player->getItemList().size(), 1u);
    EXPECT_EQ(item()->getItemId(), ItemId::kObstacle);
    EXPECT_TRUE(findShown("boom01.png"));
}

}  // namespace
