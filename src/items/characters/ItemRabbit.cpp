/*
 * Plays the walk and the jump, with the status deciding whether Walker may move it. setStatus
 * queues the animations and onAnimationEnd keeps the status in step with that queue.
 */
#include "items/characters/ItemRabbit.h"

#include "engine/nodes/NodeGrid.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemSound.h"

namespace {

constexpr float kWalkSpeed = 220;
constexpr Size kBodySize{190, 325};
constexpr float kBoxLift = 7;

}  // namespace

ItemRabbit::ItemRabbit() : Walker(kWalkSpeed, ITEM_DIR::LEFT) {}

void ItemRabbit::setUp() {
    setContentSize(kBodySize);
    setMixesBothWays({{"move", "jump"}});
}

void ItemRabbit::start() {
    setOff();
    setStatus(STATUS::MOVE);
}

void ItemRabbit::setStatus(STATUS next) {
    if (next == status) return;
    switch (next) {
        case STATUS::STOP: holdSkeleton(); break;
        case STATUS::MOVE: playThenLoop({"move"}); break;
        case STATUS::JUMP: playThenLoop({"jump", "move"}); break;
    }
    status = next;
}

void ItemRabbit::onAnimationEnd(const std::string& animation) {
    // The queue already goes on to "move", so only the status is brought up to date; setStatus
    // would start the animation again.
    if (animation == "jump") status = STATUS::MOVE;
}

void ItemRabbit::onEvent(const std::string& event) {
    if (event == "s048") playItemSound(event);
}

Rect ItemRabbit::getBoundingBox() const {
    if (!skeleton) return Item::getBoundingBox();
    // The bottom edge follows the skeleton through a jump. Only the corner is converted to the
    // window, so the fixed size is scaled separately.
    const Vec2 corner{-kBodySize.width / 2, skeleton->getBoundingBox().minY() + kBoxLift};
    return {gridNode->convertToWorldSpace(corner), kBodySize * getItemScale()};
}
