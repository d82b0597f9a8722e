#include <gmock/gmock.h>

#include "ItemTest.h"
#include "items/Shake.h"
#include "items/characters/ItemBigDragon.h"
#include "items/characters/ItemBigTreeSpirit.h"
#include "items/characters/ItemBoss.h"

namespace {

using testing::IsEmpty;

class BossTest : public ItemTest {
protected:
    ~BossTest() override { EXPECT_THAT(log.missingAssets, IsEmpty()); }

    template <class Boss>
    Boss* playBoss(int itemId) {
        play(fmt::format("{},1400,450,0,70", itemId));
        return item<Boss>();
    }

    void hit(const Item* boss) {
        dropBullet(ItemId::kFirstCat, boss->getBoundingBox().center());
        director->step();
    }

    // The pictures that the bullets of the next seconds start with.
    std::set<std::string> watchBullets(float seconds) {
        std::set<Strong<ItemBullet>> known(bullets().begin(), bullets().end());
        std::set<std::string> pictures;
        for (int step = 0; step < seconds * 60; ++step) {
            director->step();
            for (const auto& bullet : bullets())
                if (known.insert(bullet).second) pictures.insert(bullet->getPictureName());
        }
        return pictures;
    }

    template <class Boss>
    void expectDeathIsFinal(int itemId, std::initializer_list<typename Boss::STATUS> statuses) {
        for (const auto status : statuses) {
            SCOPED_TRACE(fmt::format("{} in status {}", itemId, static_cast<int>(status)));
            const Strong boss = playBoss<Boss>(itemId);
            boss->setStatus(status);
            director->advance(0.3f);
            while (!boss->isDead()) boss->reduceHp(1);
            EXPECT_TRUE(waitFor([&] {
                boss->checkCollision();
                boss->stopMove();
                boss->move();
                return boss->getStatus() != Boss::STATUS::DEAD || !boss->getParent();
            }));
            EXPECT_EQ(boss->getStatus(), Boss::STATUS::DEAD);
            EXPECT_THAT(player->getItemList(), IsEmpty());
        }
    }
};

TEST_F(BossTest, EachHitCostsOnePointAndAnIdleBossIsPeaceful) {
    for (const auto& [itemId, points] : {std::pair{350, 10}, {352, 15}, {353, 20}}) {
        auto* boss = playBoss<BossCharacter>(itemId);
        EXPECT_THAT(watchBullets(5), IsEmpty());
        boss->reduceHp(5);
        auto* ball = player->getPages()->add(MagicSpecialBullet::create(), boss->getPosition());
        ItemActionManage::getInstance()->setSpecialBullet(ball);
        director->advance(2);
        EXPECT_EQ(boss->getHp(), points - 2);
        for (int left = points - 2; left > 0; --left) {
            ASSERT_FALSE(boss->isDead());
            hit(boss);
        }
        EXPECT_TRUE(waitFor([&] { return player->getItemList().empty(); })) << itemId;
    }
}

TEST_F(BossTest, NothingRevivesABoss) {
    using Tree = ItemBigTreeSpirit::STATUS;
    using Dragon = ItemBigDragon::STATUS;
    using King = ItemBoss::STATUS;
    expectDeathIsFinal<ItemBigTreeSpirit>(350, {Tree::STOP, Tree::HAND, Tree::FIRE});
    expectDeathIsFinal<ItemBigDragon>(352, {Dragon::STOP, Dragon::STAND_FIRE, Dragon::FLY_UP, Dragon::FLY_FIRE});
    expectDeathIsFinal<ItemBoss>(353, {King::STOP, King::FIRE1, King::FIRE2, King::FIRE3_WALK});
}

TEST_F(BossTest, TapsBringOutEveryAttack) {
    const std::pair<int, std::set<std::string>> attacks[] = {
        {350, {"n0501.png"}}, {352, {"n1800.png", "x1603.png", "x1800.png"}}, {353, {"x1603.png", "x1800.png"}}};
    for (const auto& [itemId, expected] : attacks) {
        auto* boss = playBoss<BossCharacter>(itemId);
        const int points = boss->getHp();
        std::set<std::string> seen;
        for (int round = 0; round < 200 && seen != expected; ++round) {
            boss->checkCollision();
            seen.merge(watchBullets(3));
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(boss->getHp(), points);
    }
}

TEST_F(BossTest, TheDragonsVolleyFansOutAndStartsOver) {
    auto* dragon = playBoss<ItemBigDragon>(352);
    for (const float fall : {-3077.7f, -1376.4f, -726.5f, -324.9f, -3077.7f}) {
        dragon->addBall();
        EXPECT_NEAR(bullets().back()->getSpeedV(), fall, 0.1);
    }
}

TEST_F(BossTest, SlamsOnTopOfEachOtherAndOfAPageTurnLeaveThePagesInPlace) {
    play("350,600,450,0,50/350,1400,450,0,50");
    item<ItemBigTreeSpirit>(0)->setStatus(ItemBigTreeSpirit::STATUS::HAND);
    director->advance(0.2f);
    item<ItemBigTreeSpirit>(1)->setStatus(ItemBigTreeSpirit::STATUS::HAND);
    ASSERT_TRUE(waitFor([&] { return player->getPages()->getPositionY() < 0; }));
    player->getStrip()->setPositionX(-1920);
    director->advance(2);
    EXPECT_EQ(player->getPages()->convertToWorldSpace({}), Vec2(-1920, 0));
}

TEST_F(BossTest, AShakeTremblesSidewaysAndDownwardsAndEndsWhereItBegan) {
    constexpr Vec2 kStart{100, 200};
    struct {
        std::unique_ptr<Shake> shake;
        Vec2 lowest, highest;  // The offsets that it may reach.
        int steps;             // Fewer than its 30: it is stopped early.
    } shakes[] = {
        {Shake::create(0.5f, 0, 10), {0, -10}, {0, 0}, 30},
        {Shake::create(0.5f, 4), {-4, -4}, {4, 0}, 10},
        {Shake::create(0.5f, 0, 10)->reverse(), {0, 0}, {0, 10}, 30},
    };
    for (auto& [shake, lowest, highest, steps] : shakes) {
        SCOPED_TRACE(steps);
        Node* page = scene->add(Node::create(), kStart);
        page->runAction(std::move(shake));
        bool hasTrembled = false;
        for (int step = 0; step < steps; ++step) {
            director->step();
            const Vec2 offset = page->getPosition() - kStart;
            EXPECT_TRUE(offset.x >= lowest.x && offset.x <= highest.x && offset.y >= lowest.y && offset.y <= highest.y)
                << offset.x << ", " << offset.y;
            hasTrembled |= offset != Vec2{};
        }
        EXPECT_TRUE(hasTrembled);
        page->stopAllActions();
        director->advance(0.1f);
        EXPECT_EQ(page->getPosition(), kStart);
    }
}

TEST_F(BossTest, TheKingIsSafeAtHisDoorAndLandsWhereHeStood) {
    auto* king = playBoss<ItemBoss>(353);
    king->setStatus(ItemBoss::STATUS::DOOR_OUT);
    hit(king);
    king->stopMove();
    ItemActionManage::getInstance()->endPlayback();
    EXPECT_EQ(king->getHp(), 20);
    ASSERT_TRUE(waitFor([&] { return king->getStatus() == ItemBoss::STATUS::MOVE; }));

    king->setStatus(ItemBoss::STATUS::FIRE3_WALK);
    ASSERT_TRUE(waitFor([&] { return king->getPositionY() > 900; }));
    king->frozen();
    director->advance(4);
    EXPECT_EQ(king->getPositionY(), 450);
}

}  // namespace
