#include "items/characters/ItemBoss.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemSound.h"
#include "items/characters/TapTable.h"

namespace {

using Status = ItemBoss::Status;

constexpr int kHitPoints = 20;
constexpr float kSkeletonX = -250;
constexpr Vec2 kFireOffset{0, 200};
constexpr float kHopHeight = 500;
constexpr float kAwaySeconds = 0.5f;

constexpr TapChoice<Status> kTaps[] = {
    {26, Status::Fire3Walk}, {25, Status::Fire1}, {25, Status::Fire2}, {24, Status::DoorOut}};

}  // namespace

ItemBoss::ItemBoss() : BossCharacter(kHitPoints) {}

void ItemBoss::setUp() {
    skeleton_->setPositionX(kSkeletonX);
    setMixesBothWays({{"move", "fire1"}, {"move", "fire2"}});
    setMixes({{"move", "door1"}, {"door1", "door2"}, {"move", "fire3walk"}, {"fire3walk", "fire1"}});
}

void ItemBoss::start() {
    if (!isOutOfReach()) setStatus(Status::Move);
}

void ItemBoss::onTap() {
    if (status_ != Status::Move) return;
    Global::setSrand();
    setStatus(drawFrom(kTaps));
}

void ItemBoss::setStatus(Status status) {
    if (status == status_ || status_ == Status::Dead || !skeleton_) return;
    switch (status) {
        case Status::Stop: holdSkeleton(); break;
        case Status::Move: playThenLoop({"move"}); break;
        case Status::Fire3Walk:
            playThenLoop({"fire3walk", "fire1", "move"});
            hop();
            break;
        case Status::Fire1: playThenLoop({"fire1", "move"}); break;
        case Status::Fire2: playThenLoop({"fire2", "move"}); break;
        case Status::DoorIn: playThenLoop({"door2", "move"}); break;
        case Status::DoorOut:
        case Status::Dead: restartSkeleton("door1", false); break;
    }
    status_ = status;
}

// It sets the height outright. An added move would end below the ground when frost puts him back home in mid-air.
void ItemBoss::hop() {
    const auto arc = [ground = getPositionY()](Node* boss) -> Act::Tween {
        return [=](float fraction) { boss->setPositionY(ground + 4 * kHopHeight * fraction * (1 - fraction)); };
    };
    runAction(Act::tween(skeleton_->getAnimationDuration("fire3walk"), arc), ActionTag::Hop);
}

void ItemBoss::onAnimationEnd(const std::string& animation) {
    if (status_ == Status::Dead) {
        if (animation == "door1") leaveSoon();
        return;
    }
    if (animation == "door1") scheduleOnce(&ItemBoss::outDoor, kAwaySeconds);
    if (animation == "fire3walk") status_ = Status::Fire1;
    if (animation == "fire1" || animation == "fire2" || animation == "door2") status_ = Status::Move;
}

void ItemBoss::onEvent(const std::string& event) {
    if (event == "s009") addFire(event, kFireOffset);
    if (event == "s016") fanning();
    if (event == "s012" || event == "s020") playItemSound(event);
}
