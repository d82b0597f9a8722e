// The base of the dog, the flying dragon, the ice bird, the small tree spirit and the witch: a tap makes one stop and
// attack, and an event of that animation fires its bullet. They differ only in their row of a table.
#pragma once

#include "items/characters/Walker.h"

class WalkingShooter : public Walker {
public:
    enum class STATUS { STOP = 0, MOVE = 1, ATTACK = 2, ATTACK2 = 3 };  // The witch attacks with ATTACK2.
    struct Traits;

    STATUS getStatus() const { return status; }
    void shotBullet() override;

protected:
    // The id's row of the table.
    explicit WalkingShooter(int itemId);

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(STATUS::STOP); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;
    bool isWalking() const override { return status == STATUS::MOVE; }

    void setStatus(STATUS next);
    Vec2 getBulletStart(Size bulletSize) const;

    const Traits& traits_;
    STATUS status = STATUS::STOP;
};
