#include "items/characters/ItemBigDragon.h"

#include <numbers>

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemSound.h"
#include "items/characters/TapTable.h"

namespace {

using Status = ItemBigDragon::Status;

constexpr int kHitPoints = 15;
constexpr float kSkeletonX = -50;
constexpr Vec2 kFireOffset{-200, 150};

constexpr int kBallsInVolley = 4;
constexpr float kDegreesPerBall = 18;
constexpr float kBallSpeed = 1000;
constexpr Vec2 kMouth{-370, 850};  // From the middle of the box's lower edge.

constexpr TapChoice<Status> kFromMove[] = {
    {21, Status::FlyUp}, {30, Status::FlyStand}, {24, Status::StandFire}, {25, Status::StandFire2}};
constexpr TapChoice<Status> kFromFlyStand[] = {{5, Status::FlyUp}, {6, Status::FlyFire}, {9, Status::Move}};
constexpr TapChoice<Status> kFromFlyUp[] = {{5, Status::FlyStand}, {8, Status::FlyFire}, {7, Status::Move}};

}  // namespace

ItemBigDragon::ItemBigDragon() : BossCharacter(kHitPoints) {}

void ItemBigDragon::setUp() {
    skeleton_->setPositionX(kSkeletonX);
    setMixesBothWays({{"move", "standfire"}, {"move", "standfire2"}, {"flystand", "flyfire"}, {"flystand", "flyup"}});
    for (const auto ground : {"move", "standfire", "standfire2"}) setMixes({{ground, "jump"}});
    for (const auto air : {"flystand", "flyup"}) setMixes({{"jump", air}, {air, "flydown"}, {air, "flygo"}});
    setMixes({{"flyup", "flyfire"}, {"flyfire", "flygo"}});
}

void ItemBigDragon::onTap() {
    switch (status_) {
        case Status::Move: return setStatus(drawFrom(kFromMove));
        case Status::FlyStand: return setStatus(drawFrom(kFromFlyStand));
        case Status::FlyUp: return setStatus(drawFrom(kFromFlyUp));
        default: return;
    }
}

void ItemBigDragon::setStatus(Status status) {
    if (status == status_ || status_ == Status::Dead || !skeleton_) return;
    const bool isHovering = status_ == Status::FlyStand || status_ == Status::FlyUp;
    switch (status) {
        case Status::Stop: holdSkeleton(); break;
        case Status::Move: isHovering ? playThenLoop({"flydown", "move"}) : playThenLoop({"move"}); break;
        case Status::StandFire: playThenLoop({"standfire", "move"}); break;
        case Status::StandFire2: playThenLoop({"standfire2", "move"}); break;
        case Status::FlyStand: hover("flystand"); break;
        case Status::FlyUp: hover("flyup"); break;
        case Status::FlyFire: playThenLoop({"flyfire", "flystand"}); break;
        case Status::Dead: dead(); break;
    }
    status_ = status;
}

void ItemBigDragon::hover(std::string_view animation) {
    status_ == Status::Move ? playThenLoop({"jump", animation}) : playThenLoop({animation});
}

void ItemBigDragon::dead() {
    if (status_ == Status::Move || status_ == Status::StandFire || status_ == Status::StandFire2)
        restartSkeleton("jump", false);
    skeleton_->setTimeScale(1);
    skeleton_->addAnimation(0, "flygo", false);
}

void ItemBigDragon::onAnimationEnd(const std::string& animation) {
    if (animation == "flygo") leaveSoon();
    if (status_ == Status::Dead) return;
    if (animation == "standfire" || animation == "standfire2") status_ = Status::Move;
    if (animation == "flyfire") status_ = Status::FlyStand;
}

void ItemBigDragon::onEvent(const std::string& event) {
    if (event == "s005") addBall();
    if (event == "s008") addFire(event, kFireOffset);
    if (event == "s016") fanning();
    if (event == "s020") playItemSound(event);
}

void ItemBigDragon::addBall() {
    playItemSound("s005");
    ballCount_ = ballCount_ % kBallsInVolley + 1;
    const float degrees = 90 + kDegreesPerBall * static_cast<float>(ballCount_);
    const Vec2 feet = getPosition() - Vec2{0, getBoundingBox().size.height / 2};
    auto* ball = launch(ItemBullet::create("n1800.png"), feet + kMouth * getItemScale());
    ball->setSpeedH(kBallSpeed);
    ball->setSpeedV(std::tan(degrees * std::numbers::pi_v<float> / 180) * kBallSpeed);
    ball->setRotation(degrees);
}
