// The dog, the flying dragon, the ice bird, the small tree spirit and the witch: a tap makes one stop and attack, and
// an event of that animation fires its bullet. They differ only in their row of a table.
#pragma once

#include "items/characters/Walker.h"

class WalkingShooter : public Walker {
public:
    enum class STATUS { STOP, MOVE, ATTACK };
    struct Traits;

    // Null for an id that is no walking shooter.
    static const Traits* findTraits(int itemId);
    explicit WalkingShooter(const Traits& traits);

    STATUS getStatus() const { return status_; }
    void shotBullet() override;

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(STATUS::STOP); }
    void onTap() override { setStatus(STATUS::ATTACK); }
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;
    bool isWalking() const override { return status_ == STATUS::MOVE; }

    void setStatus(STATUS status);
    Vec2 getBulletStart(Size bulletSize) const;

    const Traits& traits_;
    STATUS status_ = STATUS::STOP;
};
