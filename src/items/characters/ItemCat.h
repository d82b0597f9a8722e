// The five cats. A tap makes one shoot, and an upward swipe makes it jump. Its body and its arms animate apart.
#pragma once

#include "items/characters/Walker.h"

class ItemCat : public Walker {
public:
    enum class STATUS { STAND, WALK };
    enum class ATTACK_STATUS { NONE, FIRE1, FIRE2 };

    explicit ItemCat(int itemId);

    STATUS getStatus() const { return status_; }
    ATTACK_STATUS getAttackStatus() const { return attackStatus; }
    bool isAirborne() const override { return isJumping; }

    // Some cats can jump again in the air.
    void jump();
    void replayMove(float dt) override;
    void shotBullet() override;
    void shotSpecialBullet();

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(STATUS::STAND); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    bool isWalking() const override { return status_ == STATUS::WALK; }

    void setStatus(STATUS status);
    void setAttackStatusUpdate(float dt);
    void stepJump(float dt);
    void jumpCallback();

    STATUS status_ = STATUS::STAND;
    ATTACK_STATUS attackStatus = ATTACK_STATUS::NONE;
    std::string_view bulletFrame_;
    int maxJumps;
    int jumpsLeft;
    bool isJumping = false;
    float jumpSpeed = 0;
};
