/*
 * Creates bullets and moves them along the path that belongs to their shooter's id. The shooter
 * must be set before the first step, since the id stored with it selects the path and the look of
 * the explosion. ItemActionManage drives the steps and keeps the list, from which a bullet takes
 * itself when it is done.
 */
#include "items/ItemBullet.h"

#include <numbers>

#include "engine/actions/Actions.h"
#include "items/ItemActionManage.h"
#include "model/AppConstants.h"

namespace {

// Taken off speedV once per step: a bullet that starts at 100 stops rising after five steps and
// then falls.
constexpr float kArcPullPerStep = 20;

const char* specialAnimationOf(int shooterId) {
    // The animations lie in the order of the cat ids, so the first cat gets index 0.
    if (ItemId::isCat(shooterId)) return AppConstants::kLightningBulletAnimations[shooterId - ItemId::kFirstCat];
    if (shooterId == ItemId::kFlyDragon) return AppConstants::kWindAnimation;
    if (shooterId == ItemId::kBigDragon || shooterId == ItemId::kBoss) return AppConstants::kBigWindAnimation;
    return nullptr;
}

}  // namespace

ItemBullet* ItemBullet::create(std::string_view frameName) {
    auto* bullet = new ItemBullet;
    bullet->setFrame(frameName);
    return bullet;
}

// Null means that the shooter has no special bullet. If the animation has no frames, a bullet
// still comes back, but without a picture.
ItemBullet* ItemBullet::createSpecial(int shooterId) {
    const char* name = specialAnimationOf(shooterId);
    if (!name) return nullptr;
    auto* bullet = new ItemBullet;
    const Animation animation = ItemActionManage::getInstance()->getAnimation(name);
    if (animation.frames.empty()) return bullet;
    bullet->setFrame(animation.frames.front());
    bullet->runAction(Act::forever(Act::animate(animation)));
    return bullet;
}

void ItemBullet::setShotItem(Item* shooter) {
    shotItem = shooter;
    // The id is kept beside the shooter, so path and explosion do not need to ask the item again.
    shotItemId = shooter->getItemId();
}

// The shooter decides the path: level, falling straight down, a straight line, or an arc that bends down.
void ItemBullet::bulletMove(float dt) {
    // speedH has no sign of its own; the direction supplies it, -1 for left.
    const Vec2 velocity{signOf(dir) * speedH, speedV};
    switch (shotItemId) {
        case ItemId::kIceBird: setPositionY(getPositionY() + speedV * dt); return;
        case ItemId::kWitch:
        case ItemId::kBigDragon:
        case ItemId::kBoss: setPosition(getPosition() + velocity * dt); return;
        case ItemId::kDragon:
        case ItemId::kRoller: break;
        default: setPositionX(getPositionX() + velocity.x * dt); return;
    }
    setPosition(getPosition() + velocity * dt);
    // The art points left when unrotated: level flight to the left gives 180 - 180 = 0, and to the
    // right 180 - 0 = 180.
    setRotation(180 - std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi_v<float>);
    speedV -= kArcPullPerStep;
}

void ItemBullet::explode() {
    // Uses the y scale, so a bullet mirrored along x does not mirror its explosion.
    ItemActionManage::getInstance()->boomEffect(getParent(), getPosition(), getScaleY(), shotItemId);
}

void ItemBullet::removeSelf() {
    ItemActionManage::getInstance()->forgetBullet(this);
    removeFromParent();
}
