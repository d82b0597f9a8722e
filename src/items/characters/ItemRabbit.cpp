#include "items/characters/ItemRabbit.h"

#include "engine/nodes/NodeGrid.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemSound.h"

namespace {

constexpr float kWalkSpeed = 220;
constexpr Size kBodySize{190, 325};
constexpr float kBoxLift = 7;

}  // namespace

ItemRabbit::ItemRabbit() : Walker(kWalkSpeed, Direction::Left) {}

void ItemRabbit::setUp() {
    setContentSize(kBodySize);
    setMixesBothWays({{"move", "jump"}});
}

void ItemRabbit::start() {
    setOff();
    setStatus(Status::Move);
}

void ItemRabbit::setStatus(Status status) {
    if (status == status_) return;
    switch (status) {
        case Status::Stop: holdSkeleton(); break;
        case Status::Move: playThenLoop({"move"}); break;
        case Status::Jump: playThenLoop({"jump", "move"}); break;
    }
    status_ = status;
}

void ItemRabbit::onAnimationEnd(const std::string& animation) {
    if (animation == "jump") status_ = Status::Move;
}

void ItemRabbit::onEvent(const std::string& event) {
    if (event == "s048") playItemSound(event);
}

Rect ItemRabbit::getBoundingBox() const {
    if (!skeleton_) return Item::getBoundingBox();
    const Vec2 corner{-kBodySize.width / 2, skeleton_->getBoundingBox().minY() + kBoxLift};
    return {gridNode_->convertToWorldSpace(corner), kBodySize * getItemScale()};
}
