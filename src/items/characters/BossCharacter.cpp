/*
 * Handles what the bosses have in common: being hit by bullets and magic, fire and wind, and
 * leaving. Both kinds of hit check isOutOfReach first and end in reduceHp, which calls the
 * subclass's die when the last point goes. The subclass plays its exit and then leaves the page,
 * by leaveSoon or by itself.
 */
#include "items/characters/BossCharacter.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemActionManage.h"
#include "items/ItemSound.h"
#include "model/AppConstants.h"

namespace {

constexpr float kMagicPauseSeconds = 1.4f;
constexpr float kLeaveSeconds = 0.2f;
constexpr float kFireSeconds = 2;
constexpr int kFireFlickers = 10;
constexpr Vec2 kWindOffset{-200, -200};
constexpr float kWindScale = 2;

}  // namespace

void BossCharacter::stopMove() {
    if (!isOutOfReach()) Character::stopMove();
}

void BossCharacter::reduceHp(int /*points*/) {
    // isDead is asked before the count goes down, so hp stops at 0 and die cannot run a second
    // time.
    if (isResExist_ && !isDead() && --hp == 0) die();
}

void BossCharacter::takeMagicHit() {
    if (isOutOfReach()) return;
    // While absorbed, collision turns bullets away, so a ball costs one point and shields the boss
    // from bullets for 1.4 seconds.
    setAbsorbed(true);
    scheduleOnce(&BossCharacter::removeAbsorbUpdate, kMagicPauseSeconds);
    reduceHp(1);
}

bool BossCharacter::collision(ItemBullet* bullet) {
    if (isAbsorbed() || isOutOfReach() || !getPlayer() || isTouched()) return false;
    if (!bullet->getWorldBox().intersects(getBoundingBox())) return false;
    if (!bullet->isBark()) bullet->explode();
    bullet->removeSelf();
    reduceHp(1);
    return true;
}

Rect BossCharacter::getPoseBox() const {
    if (!skeleton) return Item::getBoundingBox();
    const Rect box = skeleton->getBoundingBox();
    return {gridNode->convertToWorldSpace(box.origin), box.size * getItemScale()};
}

void BossCharacter::addFire(std::string_view sound, Vec2 offset) {
    playItemSound(sound);
    // Position is the middle of the box, so half its size leads back to the lower left corner. At
    // item scale 0.5 an offset of {-200, 150} shrinks to {-100, 75}.
    auto* fire = launch(ItemBullet::create("x1603.png"),
                        getPosition() - getBoundingBox().size.center() + offset * getItemScale());
    const Animation flicker = ItemActionManage::getInstance()->getAnimation(AppConstants::kFireFloorAnimation);
    fire->runAction(Act::repeat(Act::animate(flicker), kFireFlickers));
    fire->scheduleOnce(&ItemBullet::removeSelfUpdate, kFireSeconds);
}

void BossCharacter::fanning() {
    playItemSound("s016");
    auto* wind = launch(ItemBullet::createSpecial(getItemId()), getPosition() + kWindOffset * getItemScale());
    wind->setScale(kWindScale * getScale());
    wind->setSpeedH(ItemBullet::kUsualSpeed);
}

void BossCharacter::leaveSoon() {
    scheduleOnce(&BossCharacter::remove, kLeaveSeconds);
}
