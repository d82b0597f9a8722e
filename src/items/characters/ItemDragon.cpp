/*
 * Lets the dragon drift with its move animation and shoot in time with it. A tap merely arms the
 * shot; the animation's fire event releases it through ItemActionManage. Each change of direction
 * also shifts and mirrors the art.
 */
#include "items/characters/ItemDragon.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemActionManage.h"

namespace {

constexpr float kWalkSpeed = 40;
constexpr float kNoseToOrigin = 125;
constexpr float kFireballSpeed = 600;

}  // namespace

void ItemDragon::setUp() {
    turnArt(ITEM_DIR::LEFT);
}

void ItemDragon::start() {
    playThenLoop({"move"});
    startWalking();
}

void ItemDragon::face(ITEM_DIR direction) {
    setDir(direction);
    turnArt(direction);
}

// The skeleton's origin is not its middle, so it has to be shifted as it turns.
void ItemDragon::turnArt(ITEM_DIR direction) {
    // With a skeleton 300 wide the shift is 150 - 125 = 25, towards the side it faces.
    skeleton->setPositionX(signOf(direction) * (skeleton->getBoundingBox().size.width / 2 - kNoseToOrigin));
    skeleton->setScaleX(-signOf(direction));
}

float ItemDragon::pickWalkSpeed() const {
    return kWalkSpeed;
}

void ItemDragon::onEvent(const std::string& event) {
    // The exchange disarms it in the same step, so several taps before the event still give one
    // fireball.
    if (event == "fire" && std::exchange(shotArmed, false)) ItemActionManage::getInstance()->shot(this);
}

void ItemDragon::shotBullet() {
    auto* bullet = launch(ItemBullet::create("n0300.png"), getFrontEdge() - Vec2{0, getBoundingBox().size.height / 2});
    bullet->setSpeedH(kFireballSpeed);
    if (getDir() == ITEM_DIR::RIGHT) bullet->setRotation(180);
}
