#include "items/characters/ItemCat.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemActionManage.h"
#include "model/Random.h"

namespace {

constexpr int kBodyTrack = 0;
constexpr int kArmTrack = 1;
constexpr float kWalkSpeed = 200;
constexpr float kJumpSpeed = 1700;
constexpr float kGravityPerStep = 75;
constexpr float kArmsReturnSeconds = 0.05f;

constexpr struct {
    std::string_view bulletFrame;
    int jumps;
} kCats[] = {{"cat0101.png", 1}, {"cat0201.png", 1}, {"cat0301.png", 3}, {"cat0401.png", 2}, {"cat0501.png", 2}};

}  // namespace

ItemCat::ItemCat(int itemId)
    : Walker(kWalkSpeed, Direction::Right),
      bulletFrame_(kCats[itemId - ItemId::kFirstCat].bulletFrame),
      maxJumps_(kCats[itemId - ItemId::kFirstCat].jumps),
      jumpsLeft_(maxJumps_) {}

void ItemCat::setUp() {
    for (const auto body : {"stand", "move", "jump"})
        setMixesBothWays({{body, "fire1"}, {body, "fire2"}, {body, "cry"}});
    setMixesBothWays({{"stand", "move"}, {"stand", "jump"}, {"move", "jump"}});
    for (const auto shot : {"fire1_new", "fire2_new"}) setMixesBothWays({{shot, "walk_hand"}, {shot, "jump"}});
    setMixes({{"fire1", "cry"}, {"fire2", "cry"}});
}

void ItemCat::start() {
    setOff();
    if (status_ != Status::Walk && attackStatus_ == AttackStatus::None && !isJumping_)
        skeleton_->setAnimation(kArmTrack, "walk_hand", true);
    setStatus(Status::Walk);
}

void ItemCat::setStatus(Status status) {
    if (status == status_) return;
    if (status == Status::Stand) {
        if (attackStatus_ == AttackStatus::None) skeleton_->clearTrack(kArmTrack);
        skeleton_->setAnimation(kBodyTrack, "stand", true);
    } else if (!isJumping_) {
        restartSkeleton("walk_new", true);
    }
    status_ = status;
}

void ItemCat::onTap() {
    if (attackStatus_ != AttackStatus::None) return;
    if (Global::randInt(0, 100) < 50) {
        skeleton_->setAnimation(kArmTrack, "fire1_new", false);
        ItemActionManage::getInstance()->shot(this);
        attackStatus_ = AttackStatus::Fire1;
    } else {
        skeleton_->setAnimation(kArmTrack, "fire2_new", false);
        shotSpecialBullet();
        attackStatus_ = AttackStatus::Fire2;
    }
}

void ItemCat::onAnimationEnd(const std::string& animation) {
    if (animation != "fire1_new" && animation != "fire2_new") return;
    attackStatus_ = AttackStatus::None;
    scheduleOnce(&ItemCat::setAttackStatusUpdate, kArmsReturnSeconds);
}

void ItemCat::setAttackStatusUpdate(float /*dt*/) {
    if (isWalking() && !isJumping_) skeleton_->setAnimation(kArmTrack, "walk_hand", true);
}

void ItemCat::shotBullet() {
    auto* bullet = launch(ItemBullet::create(bulletFrame_), getFrontEdge());
    bullet->setSpeedH(ItemBullet::kUsualSpeed);
    bullet->setRotation(getDir() == Direction::Left ? -135 : 45);
}

void ItemCat::shotSpecialBullet() {
    auto* actions = ItemActionManage::getInstance();
    if (Global::randInt(0, 100) > 50 && !actions->getSpecialBullet()) {
        auto* ball = MagicSpecialBullet::create();
        getParent()->add(ball, getFrontEdge() + Vec2{signOf(getDir()) * ball->getWidth() / 2, 0}, getLocalZOrder());
        ball->setShotItem(this);
        actions->setSpecialBullet(ball);
        return;
    }
    auto* lightning = launch(ItemBullet::createSpecial(getItemId()), getFrontEdge());
    lightning->setSpeedH(ItemBullet::kUsualSpeed);
    if (getDir() == Direction::Left) lightning->setRotation(-180);
}

void ItemCat::jump() {
    if (jumpsLeft_ == 0 || !skeleton_) return;
    --jumpsLeft_;
    isJumping_ = true;
    jumpSpeed_ = kJumpSpeed;
    skeleton_->clearTracks();
    restartSkeleton("jump", false);
}

void ItemCat::replayMove(float dt) {
    Walker::replayMove(dt);
    if (isJumping_ && isWalking() && !isAbsorbed()) stepJump(dt);
}

void ItemCat::stepJump(float dt) {
    const float y = getPositionY() + jumpSpeed_ * dt;
    const bool isRising = jumpSpeed_ > 0;
    if (!isRising && y <= getLandPos().y) return jumpCallback();
    setPositionY(y);
    jumpSpeed_ -= kGravityPerStep;
    if (isRising) jumpSpeed_ = std::max(jumpSpeed_, 0.f);
}

void ItemCat::jumpCallback() {
    setPositionY(getLandPos().y);
    jumpSpeed_ = 0;
    isJumping_ = false;
    jumpsLeft_ = maxJumps_;
    restartSkeleton("walk_new", true);
    if (attackStatus_ == AttackStatus::None) skeleton_->setAnimation(kArmTrack, "walk_hand", true);
}
