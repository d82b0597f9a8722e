// The five cats. A tap makes one shoot, and an upward swipe makes it jump. Its body and its arms animate apart.
#pragma once

#include "items/characters/Walker.h"

class ItemCat : public Walker {
public:
    enum class Status { Stand, Walk };
    enum class AttackStatus { None, Fire1, Fire2 };

    explicit ItemCat(int itemId);

    Status getStatus() const { return status_; }
    AttackStatus getAttackStatus() const { return attackStatus_; }
    bool isAirborne() const override { return isJumping_; }

    // Some cats can jump again in the air.
    void jump();
    void replayMove(float dt) override;
    void shotBullet() override;
    void shotSpecialBullet();

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(Status::Stand); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    bool isWalking() const override { return status_ == Status::Walk; }

    void setStatus(Status status);
    void setAttackStatusUpdate(float dt);
    void stepJump(float dt);
    void jumpCallback();

    Status status_ = Status::Stand;
    AttackStatus attackStatus_ = AttackStatus::None;
    std::string_view bulletFrame_;
    int maxJumps_;
    int jumpsLeft_;
    bool isJumping_ = false;
    float jumpSpeed_ = 0;
};
