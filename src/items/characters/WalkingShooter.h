// The dog, the flying dragon, the ice bird, the small tree spirit and the witch: a tap makes one stop and attack, and
// an event of that animation fires its bullet. They differ only in their row of a table.
#pragma once

#include "items/characters/Walker.h"

class WalkingShooter : public Walker {
public:
    enum class Status { Stop, Move, Attack };
    struct Traits;

    // Null for an id that is no walking shooter.
    static const Traits* findTraits(int itemId);
    explicit WalkingShooter(const Traits& traits);

    Status getStatus() const { return status_; }
    void shotBullet() override;

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(Status::Stop); }
    void onTap() override { setStatus(Status::Attack); }
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;
    bool isWalking() const override { return status_ == Status::Move; }

    void setStatus(Status status);
    Vec2 getBulletStart(Size bulletSize) const;

    const Traits& traits_;
    Status status_ = Status::Stop;
};
