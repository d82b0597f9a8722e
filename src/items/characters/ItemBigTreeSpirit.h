// The big tree spirit. It slams its hand down so that the page trembles, or raises a shock wave at its foot.
#pragma once

#include "items/characters/BossCharacter.h"

class ItemBigTreeSpirit : public BossCharacter {
public:
    enum class Status { Stop, Move, Hand, Fire, Dead };

    ItemBigTreeSpirit();

    Status getStatus() const { return status_; }
    void setStatus(Status status);
    bool collision(ItemBullet* bullet) override { return !bullet->isShockWave() && BossCharacter::collision(bullet); }

private:
    void setUp() override;
    void start() override { setStatus(Status::Move); }
    void rest() override { setStatus(Status::Stop); }
    void die() override { setStatus(Status::Dead); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;

    void shakePage();
    void beatGround();
    void dead();

    Status status_ = Status::Stop;
    std::vector<Weak<ItemBullet>> shockBullets_;
};
