/*
 * Puts characters on a page from a text layout, drives them with taps, drags, bullets and
 * simulated time, and checks how they walk, shoot, jump, freeze and fall. Items are read back from
 * the player and bullets from the shared ItemActionManage. What takes several frames is awaited
 * with `waitFor`, whose time limit then decides the result. The last test mixes all of it at
 * random for ten simulated minutes and looks for leftovers.
 */
#include <gmock/gmock.h>

#include "ItemTest.h"
#include "items/characters/ItemCat.h"
#include "items/characters/ItemDog.h"
#include "items/characters/ItemFlyDragon.h"
#include "items/characters/ItemIceBird.h"
#include "items/characters/ItemIceQueen.h"
#include "items/characters/ItemRabbit.h"
#include "items/characters/ItemRoller.h"
#include "items/characters/ItemSmallTreeSpirit.h"
#include "items/characters/ItemWitch.h"
#include "model/Settings.h"

namespace {

using testing::IsEmpty;

class CharacterTest : public ItemTest {
protected:
    // Runs after the body of each test, while the base's `log` still exists. Art that was asked
    // for and not found therefore fails the test that asked, even if its own checks passed.
    ~CharacterTest() override { EXPECT_THAT(log.missingAssets, IsEmpty()); }

    // Stands the item in the middle of the first page, which is 1920 wide, at a height of 400 and
    // at its full size.
    void playAlone(int itemId) { play(fmt::format("{},960,400,0,100", itemId)); }

    // The ball needs both steps: it is added to the pages, and it is made known to the manager,
    // which is where the tests ask for it.
    MagicSpecialBullet* conjureBall(Vec2 position) {
        auto* ball = player->getPages()->add(MagicSpecialBullet::create(), position);
        ItemActionManage::getInstance()->setSpecialBullet(ball);
        return ball;
    }
};

// Starts in the middle of the second page, which spans 1920 to 3840. After one second item 339, at
// a speed of 200, has to be at 2680 or 3080, depending on the way it faces.
TEST_F(CharacterTest, WalkersPaceTheirWholePageAtTheirOwnSpeed) {
    for (const auto& [itemId, speed] : std::initializer_list<std::pair<int, float>>{
             {339, 200}, {340, 200}, {345, 220}, {346, 200}, {347, 120}, {348, 180}, {349, 150}, {351, 220}}) {
        SCOPED_TRACE(itemId);
        play(fmt::format("{},2880,400,0,100", itemId));
        director->advance(1);
        EXPECT_NEAR(item()->getPositionX(), 2880 + signOf(item()->getDir()) * speed, 1);
        // Two turns cover both edges, whichever way the walker set out.
        for (int turn = 0; turn < 2; ++turn) {
            const Item::ITEM_DIR before = item()->getDir();
            const float facing = item()->getSkeleton()->getScaleX();
            // The slowest walker, at 120 a second, needs about 16 seconds from edge to edge, so
            // the usual limit of 10 would be too short.
            ASSERT_TRUE(waitFor([&] { return item()->getDir() != before; }, 20));
            // The turn comes about 2 inside the edge of the page: at 1922 on the left and at 3838
            // on the right.
            EXPECT_NEAR(item()->getPositionX(), before == Item::ITEM_DIR::LEFT ? 1922 : 3838, 2);
            EXPECT_EQ(item()->getSkeleton()->getScaleX(), -facing);
        }
    }
}

TEST_F(CharacterTest, TwoQuickTapsFireOneBulletOnItsPathAndTheShooterWalksOn) {
    // Speeds are per second. The horizontal one is given as a size and gets its sign from the way
    // the shooter faces.
    const struct {
        int itemId;
        std::string picture;
        Vec2 speed;
        std::string sound;
    } shooters[] = {
        {338, "n0300.png", {600, 0}, ""},
        {339, "n0400.png", {1500, 0}, ""},
        {346, "n1000.png", {600, 600}, "music/s035.mp3"},
        {347, "n1600.png", {0, -1500}, "music/s030.mp3"},
        {348, "x0300.png", {1500, 0}, ""},
        {349, "n1200.png", {1500, -3217}, ""},
        {351, "n1000.png", {0, 0}, "music/s042.mp3"},
    };
    for (const auto& shooter : shooters) {
        SCOPED_TRACE(shooter.itemId);
        playAlone(shooter.itemId);
        // Clears what was played up to now, so that the last sound in the list can only come from
        // this shot.
        Audio::forgetPlayed();
        tapOnItem(item());
        tapOnItem(item());
        ASSERT_TRUE(waitFor([] { return !bullets().empty(); }));
        // A strong hold keeps the bullet in being after it has left the page, so the comparison
        // below can't mistake a new bullet for it.
        const Strong<ItemBullet> bullet = bullets()[0];
        EXPECT_EQ(bullet->getPictureName(), shooter.picture);
        // Asking an empty list for its last entry is undefined, so a silent shot is compared as an
        // empty text.
        EXPECT_EQ(Audio::played().empty() ? "" : Audio::played().back(), shooter.sound);
        const Vec2 start = bullet->getPosition();
        director->step();
        // One step lasts a sixtieth of a second, so the way covered in it times 60 is the speed
        // per second.
        const Vec2 speed = (bullet->getPosition() - start) * 60;
        EXPECT_NEAR(speed.x, signOf(item()->getDir()) * shooter.speed.x, 1);
        // The wide tolerance allows for gravity: a bullet that flies in an arc, like those of 338
        // and 346, loses 20 of its upward speed with each step.
        EXPECT_NEAR(speed.y, shooter.speed.y, 21);

        // Expected to run out of time: for four seconds no second bullet may follow from the
        // second tap. By then the first has to be gone as well.
        EXPECT_FALSE(waitFor([&] { return !bullets().empty() && bullets().back() != bullet; }, 4));
        EXPECT_THAT(bullets(), IsEmpty());
        const float x = item()->getPositionX();
        director->advance(0.1f);
        EXPECT_NE(item()->getPositionX(), x);
    }
}

// Gives each row of the table below a plain function pointer to test for its class. The result is
// false for another class and for null.
template <class Shooter>
bool isA(Item* item) {
    return dynamic_cast<Shooter*>(item) != nullptr;
}

TEST_F(CharacterTest, EachWalkingShooterIsItsOwnClassAndAttacksInItsOwnState) {
    using STATUS = WalkingShooter::STATUS;
    const struct {
        int itemId;
        bool (*isOfItsClass)(Item*);
        STATUS attack;
    } shooters[] = {
        {339, isA<ItemSmallTreeSpirit>, STATUS::ATTACK},
        {347, isA<ItemIceBird>, STATUS::ATTACK},
        {348, isA<ItemFlyDragon>, STATUS::ATTACK},
        {349, isA<ItemWitch>, STATUS::ATTACK2},
        {351, isA<ItemDog>, STATUS::ATTACK},
    };
    for (const auto& shooter : shooters) {
        SCOPED_TRACE(shooter.itemId);
        playAlone(shooter.itemId);
        ASSERT_TRUE(shooter.isOfItsClass(item()));
        auto* walker = item<WalkingShooter>();
        EXPECT_EQ(walker->getStatus(), STATUS::MOVE);
        // Called directly, so the attack starts without anything being touched. The state has to
        // change within the call, since no step lies between it and the check.
        walker->checkCollision();
        EXPECT_EQ(walker->getStatus(), shooter.attack);
        // The walker has to find its own way back from the attack; nothing here resets it.
        ASSERT_TRUE(waitFor([&] { return walker->getStatus() == STATUS::MOVE; }));
        walker->stopMove();
        EXPECT_EQ(walker->getStatus(), STATUS::STOP);
    }
}

// 1500 and 600 a second make 25 and 10 in one step. The straight falling path ignores the first
// and the level one the second. On an arc the bullet moves by 10 first and then slows from 600 to
// 580.
TEST_F(CharacterTest, ABulletTakesThePathOfItsShooterWhateverItsSpeeds) {
    const struct {
        int shooterId;
        Vec2 step;  // At 1500 to the right and 600 up, in one sixtieth of a second.
        float speedVAfter;
    } paths[] = {
        // The ice bird's falls straight (here it rises), the others fly level, in a straight line or in an arc.
        {347, {0, 10}, 600},  {340, {25, 0}, 600},  {349, {25, 10}, 600},
        {353, {25, 10}, 600}, {338, {25, 10}, 580}, {346, {25, 10}, 580},
    };
    play("");
    for (const auto& path : paths) {
        SCOPED_TRACE(path.shooterId);
        ItemBullet* bullet = dropBullet(path.shooterId, kWinCenter);
        bullet->setDir(ItemBullet::BULLET_DIR::RIGHT);
        bullet->setSpeedH(1500);
        bullet->setSpeedV(600);
        director->step();
        EXPECT_NEAR(bullet->getPositionX() - kWinCenter.x, path.step.x, 0.01);
        EXPECT_NEAR(bullet->getPositionY() - kWinCenter.y, path.step.y, 0.01);
        EXPECT_EQ(bullet->getSpeedV(), path.speedVAfter);
        bullet->removeSelf();
    }
}

// The edges belong to the window, so a box that starts at 1920, 1080 still counts as inside and
// one that starts at 1920.5 doesn't. Only corners are looked at: a box from -10 to 1930 and 1090
// covers the window and yet is out.
TEST_F(CharacterTest, ABulletIsOutOfTheWindowOnlyWhenNoneOfItsCornersIsInIt) {
    EXPECT_FALSE(ItemActionManage::isOutOfWindow({{1920, 1080}, {10, 10}})) << "a corner on the edge is inside";
    EXPECT_FALSE(ItemActionManage::isOutOfWindow({{-10, -10}, {10, 10}}));
    EXPECT_TRUE(ItemActionManage::isOutOfWindow({{1920.5f, 500}, {10, 10}}));
    EXPECT_TRUE(ItemActionManage::isOutOfWindow({{-10, -10}, {1940, 1100}})) << "it holds the window";
}

TEST_F(CharacterTest, WhatABulletDoesDependsOnTheShooterAndTheTarget) {
    // What is expected one step after the bullet was put on the target. Item 332 falls to 340 and
    // takes the bullet with it, while a bullet of 350 fells it and flies on.
    const struct {
        int shooter, target;
        bool bulletStays, targetStays, explodes;
    } hits[] = {
        {340, 332, false, false, true}, {340, 3, false, true, true},   {340, 346, false, true, true},
        {351, 332, false, false, true}, {351, 3, true, true, false},   {351, 346, true, true, false},
        {351, 352, false, true, false}, {350, 332, true, false, true}, {350, 3, true, true, false},
        {350, 350, true, true, false},  {350, 353, false, true, true},
    };
    for (const auto& hit : hits) {
        SCOPED_TRACE(fmt::format("{} on {}", hit.shooter, hit.target));
        playAlone(hit.target);
        dropBullet(hit.shooter, item()->getBoundingBox().center());
        director->step();
        // There is one bullet and one target at most, so the flags can be compared with the sizes
        // as 0 or 1.
        EXPECT_EQ(bullets().size(), hit.bulletStays);
        EXPECT_EQ(player->getItemList().size(), hit.targetStays);
        EXPECT_EQ(findShown("boom01.png") != nullptr, hit.explodes);
    }
}

// The finger holds the item while a bullet lies on it and a ball is near. The bullet stands still,
// so it is there when the finger lifts, and one step then is enough to remove the item.
TEST_F(CharacterTest, AnItemUnderTheFingerIsSafe) {
    playAlone(332);
    Input::touchBegan(0, {960, 400});
    dropBullet(340, {960, 400});
    conjureBall({900, 400});
    director->advance(2);
    EXPECT_EQ(player->getItemList().size(), 1u);
    Input::touchEnded(0, {960, 400});
    director->step();
    EXPECT_THAT(player->getItemList(), IsEmpty());
}

TEST_F(CharacterTest, ACatShootsAllThreeWaysButOnlyOnceItsArmIsBack) {
    playAlone(342);
    std::set<std::string> shots;
    for (int round = 0; round < 30; ++round) {
        item()->checkCollision();
        // The second call comes while the arm is still out and must add nothing, so bullet and
        // ball together make exactly one.
        item()->checkCollision();
        const bool hasBall = ItemActionManage::getInstance()->getSpecialBullet();
        ASSERT_EQ(bullets().size() + hasBall, 1u);
        shots.insert(hasBall ? "ball" : bullets()[0]->getPictureName());
        // Long enough for the shot to leave the page, or the next round would count two, and for
        // the arm to return to "walk_hand" on track 1.
        director->advance(2);
        ASSERT_EQ(item()->getSkeleton()->getCurrentAnimation(1), "walk_hand");
    }
    EXPECT_EQ(shots, (std::set<std::string>{"ball", "cat0301.png", "x1100.png"}));
}

TEST_F(CharacterTest, CatsChainTheirJumpsAndLandOnTheGround) {
    const auto swipe = [&](Vec2 way) { drag(item()->getPosition(), item()->getPosition() + way, 1); };
    // The number is how many jumps count in one flight. The peak is 335 higher for each: 735 for
    // 340, 1405 for 342 and 1070 for 344.
    for (const auto& [itemId, jumps] : {std::pair{340, 1}, {342, 3}, {344, 2}}) {
        playAlone(itemId);
        // Two swipes that must not lift the cat: 119 up is too short, and 200 across with 199 up
        // goes more sideways than up. The next one, 121 straight up, is enough.
        swipe({0, 119});
        swipe({200, 199});
        EXPECT_FALSE(item()->isAirborne());
        swipe({0, 121});
        float peak = 0;
        for (int again = 0; again < 4; ++again) {
            // The peak is updated at every step, before the landing is tested, and the wait ends
            // after 0.38 seconds so that the next jump starts in the air.
            waitFor([&] { return peak = std::max(peak, item()->getPositionY()), !item()->isAirborne(); }, 0.38f);
            // The swipe was the first jump, so this makes one call more than the cat is allowed,
            // and the surplus must not raise the peak.
            if (again < jumps) item<ItemCat>()->jump();
            // A sideways swipe in mid-air must not spoil the chain.
            if (again == 0) swipe({100, 0});
        }
        EXPECT_NEAR(peak, 400 + 335 * jumps, 10) << itemId;
        EXPECT_TRUE(waitFor([&] { return !item()->isAirborne(); }));
        EXPECT_EQ(item()->getPositionY(), 400);
    }
}

TEST_F(CharacterTest, TheMagicBallTakesWhatIsInReach) {
    // With the ball at 401, item 332 is 599 away and 333 is 600 away. The first is taken and the
    // second stays, so the reach ends between them.
    play("332,1000,400,0,100/333,1001,400,0,100/3,300,400,0,100/345,500,400,0,100");
    conjureBall({401, 400});
    director->advance(1);
    EXPECT_LT(item(0)->getPosition().distance({401, 400}), 21);
    // An item that the ball is drawing in can't be picked up any more.
    EXPECT_NE(player->touchChooseItem(item(0)->getPosition()), item(0));
    director->advance(0.6f);
    ASSERT_EQ(player->getItemList().size(), 2u);
    EXPECT_EQ(item(0)->getItemId(), 333);
    EXPECT_FALSE(ItemActionManage::getInstance()->getSpecialBullet());
}

TEST_F(CharacterTest, TheRabbitJumpsOnTheSpotAndItsSoundCanBeTurnedOff) {
    // The silent round goes first, so its count of 0 can't be upset by the sound of the other.
    for (const bool hasSound : {false, true}) {
        Settings::setPlayEffectMusic(hasSound);
        playAlone(345);
        tapOnItem(item());
        const float ground = item()->getBoundingBox().minY();
        // The jump shows in the bounding box while x stays at 960; once x changes, the rabbit is
        // walking again.
        EXPECT_TRUE(waitFor([&] { return item()->getBoundingBox().minY() > ground + 50; }));
        EXPECT_EQ(item()->getPositionX(), 960);
        EXPECT_TRUE(waitFor([&] { return item()->getPositionX() != 960; }));
        EXPECT_EQ(Audio::played().size(), hasSound);
    }
}

TEST_F(CharacterTest, TheRollerFallsOnlyToAHitOnItsHeadWhileItIsOpen) {
    for (const Item::ITEM_DIR direction : {Item::ITEM_DIR::LEFT, Item::ITEM_DIR::RIGHT}) {
        play("346,2880,400,0,100");
        // Brings the second page into the window. The boxes are then in window coordinates, 1920
        // less than on the strip, which `survives` adds back before it drops the bullet.
        player->getStrip()->setPositionX(-1920);
        // Held strongly, because `survives` still asks it for its parent after a hit may have
        // taken it off the page.
        const Strong roller = item<ItemRoller>();
        roller->setDir(direction);
        const auto survives = [&](Vec2 inWindow) {
            dropBullet(340, inWindow + Vec2{1920, 0});
            director->step();
            return roller->getParent() != nullptr;
        };
        const auto open = [&] {
            roller->checkCollision();
            ASSERT_TRUE(waitFor([&] { return roller->getIsChangedBack(); }));
        };
        open();
        // Hits the open roller 40 behind its centre, on the side away from where it faces, so the
        // head is not struck.
        EXPECT_TRUE(survives(roller->getBoundingBox().center() - Vec2{signOf(direction) * 40, 0}));
        roller->frozen();
        // A freeze lasts five seconds; after 5.1 it is over and the roller is closed again, so
        // even a hit on the head does nothing.
        director->advance(5.1f);
        EXPECT_TRUE(survives(roller->getHeadBoundingBox().center())) << "it rolls on closed";
        open();
        EXPECT_FALSE(survives(roller->getHeadBoundingBox().center()));
    }
}

TEST_F(CharacterTest, TheIceQueenFreezesToHerRightForFiveSeconds) {
    // She stands at 960 with one target on each side: the dog at 1250, to her right, has to
    // freeze, and item 332 at 500 must not.
    play("356,960,400,0,100,sad/351,1250,400,0,50/332,500,400,0,100");
    item<ItemIceQueen>()->setStatus(ItemIceQueen::STATUS::ACT2);
    ASSERT_TRUE(waitFor([&] { return !item<ItemIceQueen>()->isCasting(); }));
    // After the cast she goes back to the animation that the layout gave her.
    EXPECT_EQ(animationOf(item()), "sad");
    EXPECT_FALSE(item(0)->isFrozen() || item(2)->isFrozen());

    // Two looks around the five seconds: at 4.9 the dog is still in the ice, can't be picked up
    // and hasn't moved; at 5.2 it walks again.
    director->advance(4.9f);
    ASSERT_TRUE(findShown("icefrozen.png", item(1)));
    EXPECT_NEAR(findShown("icefrozen.png")->getWorldBox().maxX(), item(1)->getBoundingBox().maxX() + 80, 0.01);
    EXPECT_EQ(item(1)->getPositionX(), 1250);
    EXPECT_EQ(player->touchChooseItem({1250, 400}), nullptr);
    director->advance(0.3f);
    EXPECT_FALSE(findShown("icefrozen.png"));
    EXPECT_NE(item(1)->getPositionX(), 1250);
}

// The fighting thins the page out, so it is filled again every half minute, in the middle of whatever goes on.
TEST_F(CharacterTest, APageOfAllCharactersStandsTenMinutesOfWildFingers) {
    const auto anywhere = [] { return Vec2{Global::randInt(0, 1920), Global::randInt(0, 1080)}; };
    int rounds = 0;
    for (play(""); director->getSeconds() < 600; director->advance(Global::randFloat(0, 0.3f))) {
        if (director->getSeconds() >= 30 * rounds) {
            std::string layout = "3,960,150,0,100/112,400,900,1,100/318,99,99,0,100";
            for (int itemId = ItemId::kPigeon; itemId <= ItemId::kLast; ++itemId)
                layout += fmt::format("/{},{},{},{},{}", itemId, Global::randInt(0, 1920), Global::randInt(0, 1080),
                                      Global::randInt(0, 9), Global::randInt(25, 70));
            // Every second refill opens a new player first. The others rebuild the pages of the
            // running one, with bullets and touches still under way.
            if (++rounds % 2 == 0) play("");
            player->buildPages({.storyInfo = layout, .type = StoryType::Picture}, rows());
        }
        // The list must not be empty here, since `item` reads it with `at`, which throws when the
        // index is out of range.
        const Vec2 target = item(Global::randInt(0, std::ssize(player->getItemList())))->getBoundingBox().center();
        switch (Global::randInt(0, 8)) {
            case 0: drag(target, anywhere()); break;
            // Straight up by 200, well over what a cat needs to jump.
            case 1: drag(target, target + Vec2{0, 200}, 3); break;
            case 2:
                // A second finger stays down during the tap, and then the touches are cancelled
                // instead of ended.
                Input::touchBegan(1, anywhere());
                tap(target);
                director->advance(0.5f);
                Input::cancelTouches();
                break;
            default: tap(target);
        }
        // Whatever the lists hold has to be on the pages still, and the number of nodes has to
        // stay bounded, or removed things would pile up over the ten minutes.
        for (const Item* each : player->getItemList()) ASSERT_EQ(each->getParent(), player->getPages());
        for (const ItemBullet* bullet : bullets()) ASSERT_EQ(bullet->getParent(), player->getPages());
        ASSERT_LT(player->getPages()->getChildren().size(), 90u);
    }
    // Eight quiet seconds let the last shots leave, after which no bullet may be left and the
    // strip must not have moved.
    director->advance(8);
    EXPECT_LT(player->getItemList().size(), 25u);
    EXPECT_EQ(player->getPages()->getPosition(), Vec2{});
    EXPECT_THAT(bullets(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
