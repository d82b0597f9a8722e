/*
 * Runs the king's states, with taps accepted only while he is in MOVE. Attacks queue their way
 * back to move, and onAnimationEnd keeps the status in step with what plays. The door takes two
 * stages, joined by a timer: door1 ends, he stays away for half a second, and outDoor brings him
 * back with door2.
 */
#include "items/characters/ItemBoss.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemSound.h"
#include "items/characters/TapTable.h"

namespace {

using STATUS = ItemBoss::STATUS;

constexpr int kHitPoints = 20;
constexpr float kSkeletonX = -250;
constexpr Vec2 kFireOffset{0, 200};
constexpr float kHopHeight = 500;
constexpr float kAwaySeconds = 0.5f;

constexpr TapChoice<STATUS> kTaps[] = {
    {26, STATUS::FIRE3_WALK}, {25, STATUS::FIRE1}, {25, STATUS::FIRE2}, {24, STATUS::DOOR_OUT}};

}  // namespace

ItemBoss::ItemBoss() : BossCharacter(kHitPoints) {}

void ItemBoss::setUp() {
    skeleton->setPositionX(kSkeletonX);
    setMixesBothWays({{"move", "fire1"}, {"move", "fire2"}});
    setMixes({{"move", "door1"}, {"door1", "door2"}, {"move", "fire3walk"}, {"fire3walk", "fire1"}});
}

void ItemBoss::start() {
    // A start while he is behind the door would cut the trip short, so it is ignored; the timer
    // brings him back.
    if (!isOutOfReach()) setStatus(STATUS::MOVE);
}

void ItemBoss::onTap() {
    if (status != STATUS::MOVE) return;
    Global::setSrand();
    setStatus(drawFrom(kTaps));
}

void ItemBoss::setStatus(STATUS next) {
    if (next == status || status == STATUS::DEAD || !skeleton) return;
    switch (next) {
        case STATUS::STOP: holdSkeleton(); break;
        case STATUS::MOVE: playThenLoop({"move"}); break;
        case STATUS::FIRE3_WALK:
            // The status passes through FIRE3_WALK, FIRE1 and MOVE as the three animations end,
            // without another call of setStatus.
            playThenLoop({"fire3walk", "fire1", "move"});
            hop();
            break;
        case STATUS::FIRE1: playThenLoop({"fire1", "move"}); break;
        case STATUS::FIRE2: playThenLoop({"fire2", "move"}); break;
        case STATUS::DOOR_IN: playThenLoop({"door2", "move"}); break;
        case STATUS::DOOR_OUT:
        // Slipping out and dying look the same. What follows the end of door1 depends on the
        // status alone: outDoor, or leaving the page.
        case STATUS::DEAD: restartSkeleton("door1", false); break;
    }
    status = next;
}

// It sets the height outright. An added move would end below the ground when frost puts him back home in mid-air.
void ItemBoss::hop() {
    const auto arc = [ground = getPositionY()](Node* boss) -> Act::Tween {
        // The parabola is 0 at both ends and peaks halfway: a quarter of the way he is 375 above
        // the ground, at half 500, and at the end back on the height he left.
        return [=](float fraction) { boss->setPositionY(ground + 4 * kHopHeight * fraction * (1 - fraction)); };
    };
    // The hop lasts exactly as long as its animation, so he lands as fire1 begins. isAirborne
    // looks for this tag.
    runAction(Act::tween(skeleton->getAnimationDuration("fire3walk"), arc), ActionTag::Hop);
}

void ItemBoss::onAnimationEnd(const std::string& animation) {
    if (status == STATUS::DEAD) {
        if (animation == "door1") leaveSoon();
        return;
    }
    if (animation == "door1") scheduleOnce(&ItemBoss::outDoor, kAwaySeconds);
    if (animation == "fire3walk") status = STATUS::FIRE1;
    // DOOR_IN ends only with door2, so until then he still counts as being at the door and cannot
    // be hit.
    if (animation == "fire1" || animation == "fire2" || animation == "door2") status = STATUS::MOVE;
}

void ItemBoss::onEvent(const std::string& event) {
    if (event == "s009") addFire(event, kFireOffset);
    if (event == "s016") fanning();
    if (event == "s012" || event == "s020") playItemSound(event);
}
