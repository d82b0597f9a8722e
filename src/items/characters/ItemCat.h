// The five cats. A tap makes one shoot, and an upward swipe makes it jump. Its body and its arms animate apart.
#pragma once

#include "items/characters/Walker.h"

class ItemCat : public Walker {
public:
    enum class STATUS { STAND = 1, WALK = 2 };
    enum class ATTACK_STATUS { NONE = 10, FIRE1 = 11, FIRE2 = 12 };

    explicit ItemCat(int itemId);

    STATUS getStatus() const { return status; }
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
    bool isWalking() const override { return status == STATUS::WALK; }

    void setStatus(STATUS next);
    void setAttackStatus(STATUS body, ATTACK_STATUS arms);
    void setAttackStatusUpdate(float dt);
    void stepJump(float dt);
    void jumpCallback();

    STATUS status = STATUS::STAND;
    ATTACK_STATUS attackStatus = ATTACK_STATUS::NONE;
    std::string_view bulletFrame_;
    int maxJumps;
    int jumpsLeft;
    bool isJumping = false;
    float jumpSpeed = 0;
};
