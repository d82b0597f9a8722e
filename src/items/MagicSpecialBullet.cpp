/*
 * Drags nearby items into a spinning ball and takes them off the page with it. Calls to absorb
 * drive it: they catch what is in reach, move and shrink what has been caught, and count down the
 * lifetime. When that runs out, catching ends and a short shrinking action leads to vanish.
 */
#include "items/MagicSpecialBullet.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "items/ItemActionManage.h"
#include "items/ItemSound.h"
#include "items/LivePages.h"
#include "items/characters/BossCharacter.h"
#include "ui/Parts.h"

namespace {

constexpr float kReach = 600;
constexpr float kPullPerStep = 20;
constexpr float kShrinkPerStep = 0.9f;
constexpr float kSmallScale = 0.1f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

MagicSpecialBullet::MagicSpecialBullet() {
    auto* glow = add(makeSprite("m0025.png"));
    glow->runAction(Act::forever(Act::rotateBy(60, 360)));
    auto* sparks = add(ParticleSystem::create("Effect/017.plist"));
    sparks->setPositionType(ParticleSystem::PositionType::Grouped);
    sparks->setScale(0.9f);
    add(makeSprite("m0026.png"));
    add(makeSprite("m0027x2.png", 2))->runAction(Act::forever(Act::rotateBy(4, -360)));

    setContentSize(glow->getContentSize());
    setScale(kSmallScale);
    runAction(Act::scaleTo(kGrowSeconds, 1));
    playItemSound("s000");
}

void MagicSpecialBullet::absorb(float dt) {
    const LivePages* player = LivePages::find();
    if (!player) return;
    if (!isFinished) catchItems(*player);

    // This goes on during the closing shrink too. At 20 a step, an item 500 away from a resting
    // ball needs 25 steps; one exactly at the centre has no direction, and the check avoids
    // dividing by a length of zero.
    for (Item* item : absorbedItems) {
        const Vec2 way = getPosition() - item->getPosition();
        if (way != Vec2{}) item->setPosition(item->getPosition() + way / way.length() * kPullPerStep);
        item->setScale(item->getScaleX() * kShrinkPerStep, item->getScaleY() * kShrinkPerStep);
    }

    lifeTime -= dt;
    // The exchange lets the closing action start only once, though absorb may still be called
    // while it runs.
    if (lifeTime > 0 || std::exchange(isFinished, true)) return;
    runAction(Act::sequence(Act::scaleTo(kGrowSeconds, kSmallScale), Act::call([this] { vanish(); })));
}

void MagicSpecialBullet::catchItems(const LivePages& player) {
    for (Item* item : player.getItemList()) {
        // Items absorbed before are passed over, or they would be listed again at the next step.
        if (item == player.getTouchItem() || item == shotItem || item->isAbsorbed() ||
            item->getItemId() == ItemId::kObstacle ||
            (item->getPosition() - getPosition()).lengthSquared() >= kReach * kReach)
            continue;
        if (auto* boss = dynamic_cast<BossCharacter*>(item)) {
            boss->takeMagicHit();
            continue;
        }
        item->setAbsorbed(true);
        item->stopMove();
        absorbedItems.emplace_back(item);
    }
}

void MagicSpecialBullet::vanish() {
    // The list is emptied first, so nothing that leavePage sets off can change it during the loop.
    for (Item* item : std::exchange(absorbedItems, {})) item->leavePage();
    removeFromParent();
    ItemActionManage::getInstance()->setSpecialBullet(nullptr);
}
