/*
 * Runs the dragon as a state machine in which taps, hits and finished animations change the
 * status. setStatus picks the animations; their events then release balls, fire and wind at the
 * right moment of the movement. Attacks return to MOVE or FLY_STAND when their animation ends, and
 * DEAD is final.
 */
#include "items/characters/ItemBigDragon.h"

#include <numbers>

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemSound.h"
#include "items/characters/TapTable.h"

namespace {

using STATUS = ItemBigDragon::STATUS;

constexpr int kHitPoints = 15;
constexpr float kSkeletonX = -50;
constexpr Vec2 kFireOffset{-200, 150};

constexpr int kBallsInVolley = 4;
constexpr float kDegreesPerBall = 18;
constexpr float kBallSpeed = 1000;
constexpr Vec2 kMouth{-370, 850};  // From the middle of the box's lower edge.

// Fire from the ground is offered only here and FLY_FIRE only while hovering, so a tap never asks
// for an attack that does not fit the pose. The numbers add up to 100 here and to 20 in each of
// the two tables below.
constexpr TapChoice<STATUS> kFromMove[] = {
    {21, STATUS::FLY_UP}, {30, STATUS::FLY_STAND}, {24, STATUS::STAND_FIRE}, {25, STATUS::STAND_FIRE2}};
constexpr TapChoice<STATUS> kFromFlyStand[] = {{5, STATUS::FLY_UP}, {6, STATUS::FLY_FIRE}, {9, STATUS::MOVE}};
constexpr TapChoice<STATUS> kFromFlyUp[] = {{5, STATUS::FLY_STAND}, {8, STATUS::FLY_FIRE}, {7, STATUS::MOVE}};

}  // namespace

ItemBigDragon::ItemBigDragon() : BossCharacter(kHitPoints) {}

void ItemBigDragon::setUp() {
    skeleton->setPositionX(kSkeletonX);
    setMixesBothWays({{"move", "standfire"}, {"move", "standfire2"}, {"flystand", "flyfire"}, {"flystand", "flyup"}});
    for (const auto ground : {"move", "standfire", "standfire2"}) setMixes({{ground, "jump"}});
    for (const auto air : {"flystand", "flyup"}) setMixes({{"jump", air}, {air, "flydown"}, {air, "flygo"}});
    setMixes({{"flyup", "flyfire"}, {"flyfire", "flygo"}});
}

void ItemBigDragon::onTap() {
    switch (status) {
        case STATUS::MOVE: return setStatus(drawFrom(kFromMove));
        case STATUS::FLY_STAND: return setStatus(drawFrom(kFromFlyStand));
        case STATUS::FLY_UP: return setStatus(drawFrom(kFromFlyUp));
        // During an attack, or when stopped or dead, a tap does nothing.
        default: return;
    }
}

void ItemBigDragon::setStatus(STATUS next) {
    if (next == status || status == STATUS::DEAD || !skeleton) return;
    const bool isHovering = status == STATUS::FLY_STAND || status == STATUS::FLY_UP;
    switch (next) {
        case STATUS::STOP: holdSkeleton(); break;
        // A hovering dragon has to come down first. From any other status the walk starts
        // directly.
        case STATUS::MOVE: isHovering ? playThenLoop({"flydown", "move"}) : playThenLoop({"move"}); break;
        case STATUS::STAND_FIRE: playThenLoop({"standfire", "move"}); break;
        case STATUS::STAND_FIRE2: playThenLoop({"standfire2", "move"}); break;
        case STATUS::FLY_STAND: hover("flystand"); break;
        case STATUS::FLY_UP: hover("flyup"); break;
        case STATUS::FLY_FIRE: playThenLoop({"flyfire", "flystand"}); break;
        case STATUS::DEAD: dead(); break;
    }
    // The status is stored last because isHovering, hover and dead all need the old one to choose
    // the way into the new state.
    status = next;
}

void ItemBigDragon::hover(std::string_view animation) {
    // Only from the ground does it need the jump: MOVE to FLY_UP plays jump and then loops flyup,
    // while FLY_STAND to FLY_UP goes straight to flyup.
    status == STATUS::MOVE ? playThenLoop({"jump", animation}) : playThenLoop({animation});
}

// The exit starts from the setup pose like every other state, and flies off after what plays now.
void ItemBigDragon::dead() {
    skeleton->setToSetupPose();
    skeleton->setTimeScale(1);
    // On the ground it jumps first, so that flygo follows a dragon already in the air. When
    // hovering, flygo is queued behind the current animation.
    if (status == STATUS::MOVE || status == STATUS::STAND_FIRE || status == STATUS::STAND_FIRE2)
        skeleton->setAnimation(0, "jump", false);
    skeleton->addAnimation(0, "flygo", false);
}

void ItemBigDragon::onAnimationEnd(const std::string& animation) {
    // This comes before the check for DEAD because flygo is played only in that status.
    if (animation == "flygo") leaveSoon();
    if (status == STATUS::DEAD) return;
    // The follow-up animation is already queued, so just the status is brought into line. Going
    // through setStatus would start that animation over.
    if (animation == "standfire" || animation == "standfire2") status = STATUS::MOVE;
    if (animation == "flyfire") status = STATUS::FLY_STAND;
}

void ItemBigDragon::onEvent(const std::string& event) {
    if (event == "s005") addBall();
    if (event == "s008") addFire(event, kFireOffset);
    if (event == "s016") fanning();
    if (event == "s020") playItemSound(event);
}

void ItemBigDragon::addBall() {
    playItemSound("s005");
    // The count runs 1, 2, 3, 4 and back to 1, which gives 108, 126, 144 and 162 degrees. With the
    // horizontal speed fixed at 1000, the tangent makes the vertical speeds about -3078, -1376,
    // -727 and -325.
    ballCount = ballCount % kBallsInVolley + 1;
    const float degrees = 90 + kDegreesPerBall * static_cast<float>(ballCount);
    const Vec2 feet = getPosition() - Vec2{0, getBoundingBox().size.height / 2};
    auto* ball = launch(ItemBullet::create("n1800.png"), feet + kMouth * getItemScale());
    ball->setSpeedH(kBallSpeed);
    ball->setSpeedV(std::tan(degrees * std::numbers::pi_v<float> / 180) * kBallSpeed);
    ball->setRotation(degrees);
}
