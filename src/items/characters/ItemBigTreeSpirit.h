// The big tree spirit. It slams its hand down so that the page trembles, or raises a shock wave at its foot.
#pragma once

#include "items/characters/BossCharacter.h"

class ItemBigTreeSpirit : public BossCharacter {
public:
    enum class STATUS { STOP, MOVE, HAND, FIRE, DEAD };

    ItemBigTreeSpirit();

    STATUS getStatus() const { return status; }
    void setStatus(STATUS next);
    bool collision(ItemBullet* bullet) override { return !bullet->isShockWave() && BossCharacter::collision(bullet); }

private:
    void setUp() override;
    void start() override { setStatus(STATUS::MOVE); }
    void rest() override { setStatus(STATUS::STOP); }
    void die() override { setStatus(STATUS::DEAD); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;

    void shakePage();
    void beatGround();
    void dead();

    STATUS status = STATUS::STOP;
    std::vector<Weak<ItemBullet>> shockBullets;
};
