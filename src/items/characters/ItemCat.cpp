/*
 * Moves a cat on two independent tracks: the body stands, walks or jumps while the arms swing or
 * shoot. status belongs to the body and attackStatus to the arms, and isJumping lies across both,
 * holding back the walking animations until jumpCallback lands the cat. replayMove advances the
 * jump step by step on top of the usual walk.
 */
#include "items/characters/ItemCat.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemActionManage.h"
#include "model/Random.h"

namespace {

constexpr int kBodyTrack = 0;
constexpr int kArmTrack = 1;
constexpr float kWalkSpeed = 200;
constexpr float kJumpSpeed = 1700;
// Taken off once per step, whatever the step's length, so the height of a jump depends on the step
// rate.
constexpr float kGravityPerStep = 75;
constexpr float kArmsReturnSeconds = 0.05f;

constexpr struct {
    std::string_view bulletFrame;
    int jumps;
} kCats[] = {{"cat0101.png", 1}, {"cat0201.png", 1}, {"cat0301.png", 3}, {"cat0401.png", 2}, {"cat0501.png", 2}};

}  // namespace

// The id must be one of the five from kFirstCat on, as it indexes kCats unchecked. jumpsLeft is
// filled from maxJumps, so maxJumps has to stay declared before it.
ItemCat::ItemCat(int itemId)
    : Walker(kWalkSpeed, ITEM_DIR::RIGHT),
      bulletFrame_(kCats[itemId - ItemId::kFirstCat].bulletFrame),
      maxJumps(kCats[itemId - ItemId::kFirstCat].jumps),
      jumpsLeft(maxJumps) {}

void ItemCat::setUp() {
    for (const auto body : {"stand", "move", "jump"})
        setMixesBothWays({{body, "fire1"}, {body, "fire2"}, {body, "cry"}});
    setMixesBothWays({{"stand", "move"}, {"stand", "jump"}, {"move", "jump"}});
    for (const auto shot : {"fire1_new", "fire2_new"}) setMixesBothWays({{shot, "walk_hand"}, {shot, "jump"}});
    setMixes({{"fire1", "cry"}, {"fire2", "cry"}});
}

void ItemCat::start() {
    setOff();
    // This has to come before setStatus: the arms begin to swing only while the new body status
    // still differs from the old one. Passing the current attackStatus means that no shot is
    // fired.
    setAttackStatus(STATUS::WALK, attackStatus);
    setStatus(STATUS::WALK);
}

void ItemCat::setStatus(STATUS next) {
    if (next == status) return;
    if (next == STATUS::STAND) {
        // A shot under way is left to finish, even if the cat stops.
        if (attackStatus == ATTACK_STATUS::NONE) skeleton->clearTrack(kArmTrack);
        skeleton->setAnimation(kBodyTrack, "stand", true);
    } else if (!isJumping) {
        // In the air only the status changes. The walk is then started by jumpCallback on landing.
        restartSkeleton("walk_new", true);
    }
    status = next;
}

// The arms: they swing as the cat sets off, or start a shot, which leaves at once.
void ItemCat::setAttackStatus(STATUS body, ATTACK_STATUS arms) {
    if (arms == ATTACK_STATUS::NONE) {
        if (body != status && body == STATUS::WALK && !isJumping) skeleton->setAnimation(kArmTrack, "walk_hand", true);
    } else if (arms != attackStatus && arms == ATTACK_STATUS::FIRE1) {
        skeleton->setAnimation(kArmTrack, "fire1_new", false);
        ItemActionManage::getInstance()->shot(this);
    } else if (arms != attackStatus) {
        skeleton->setAnimation(kArmTrack, "fire2_new", false);
        shotSpecialBullet();
    }
    attackStatus = arms;
}

void ItemCat::onTap() {
    // A tap during a shot is ignored, so a cat fires one shot at a time.
    if (attackStatus == ATTACK_STATUS::NONE)
        setAttackStatus(status, Global::randInt(0, 100) < 50 ? ATTACK_STATUS::FIRE1 : ATTACK_STATUS::FIRE2);
}

void ItemCat::onAnimationEnd(const std::string& animation) {
    if (animation != "fire1_new" && animation != "fire2_new") return;
    attackStatus = ATTACK_STATUS::NONE;
    scheduleOnce(&ItemCat::setAttackStatusUpdate, kArmsReturnSeconds);
}

void ItemCat::setAttackStatusUpdate(float /*dt*/) {
    // The cat may have stopped or jumped since the shot ended, so both are checked again.
    if (isWalking() && !isJumping) skeleton->setAnimation(kArmTrack, "walk_hand", true);
}

void ItemCat::shotBullet() {
    auto* bullet = launch(ItemBullet::create(bulletFrame_), getFrontEdge());
    bullet->setSpeedH(ItemBullet::kUsualSpeed);
    bullet->setRotation(getDir() == ITEM_DIR::LEFT ? -135 : 45);
}

void ItemCat::shotSpecialBullet() {
    auto* actions = ItemActionManage::getInstance();
    // Only one magic ball can be out at a time. While there is one, the draw no longer matters and
    // lightning is fired.
    if (Global::randInt(0, 100) > 50 && !actions->getSpecialBullet()) {
        auto* ball = MagicSpecialBullet::create();
        // Moved forward by half its width, the ball begins at the cat's front edge instead of
        // overlapping it.
        getParent()->add(ball, getFrontEdge() + Vec2{signOf(getDir()) * ball->getWidth() / 2, 0}, getLocalZOrder());
        ball->setShotItem(this);
        actions->setSpecialBullet(ball);
        return;
    }
    auto* lightning = launch(ItemBullet::createSpecial(getItemId()), getFrontEdge());
    lightning->setSpeedH(ItemBullet::kUsualSpeed);
    if (getDir() == ITEM_DIR::LEFT) lightning->setRotation(-180);
}

void ItemCat::jump() {
    // The count is refilled only on landing: a cat with three jumps can add two in the air, and
    // then further swipes do nothing.
    if (jumpsLeft == 0 || !skeleton) return;
    --jumpsLeft;
    isJumping = true;
    // The speed is set, not added to, so a jump out of a fall rises as fast as one from the
    // ground.
    jumpSpeed = kJumpSpeed;
    skeleton->clearTracks();
    restartSkeleton("jump", false);
}

void ItemCat::replayMove(float dt) {
    Walker::replayMove(dt);
    // A cat that is stopped or absorbed in mid-air hangs there and goes on with the same speed
    // later.
    if (isJumping && isWalking() && !isAbsorbed()) stepJump(dt);
}

void ItemCat::stepJump(float dt) {
    const float y = getPositionY() + jumpSpeed * dt;
    const bool isRising = jumpSpeed > 0;
    if (!isRising && y <= getLandPos().y) return jumpCallback();
    setPositionY(y);
    jumpSpeed -= kGravityPerStep;
    // The rise ends at exactly 0, which gives one step of standstill at the top. From 1700 the
    // speed reaches 50 after 22 steps, and the next would make it -25 but for this. At 60 steps a
    // second that is a rise of about 335.
    if (isRising) jumpSpeed = std::max(jumpSpeed, 0.f);
}

void ItemCat::jumpCallback() {
    setPositionY(getLandPos().y);
    jumpSpeed = 0;
    isJumping = false;
    jumpsLeft = maxJumps;
    restartSkeleton("walk_new", true);
    if (attackStatus == ATTACK_STATUS::NONE) skeleton->setAnimation(kArmTrack, "walk_hand", true);
}
