// The big dragon. It breathes fire, spits volleys and fans up wind, on the ground or hovering, and flies off when
// beaten.
#pragma once

#include "items/characters/BossCharacter.h"

class ItemBigDragon : public BossCharacter {
public:
    enum class Status { Stop, Move, StandFire, StandFire2, FlyStand, FlyUp, FlyFire, Dead };

    ItemBigDragon();

    Status getStatus() const { return status_; }
    void setStatus(Status status);
    Rect getBoundingBox() const override { return getPoseBox(); }
    // The next ball of a volley of four, each flatter than the last.
    void addBall();

private:
    void setUp() override;
    void start() override { setStatus(Status::Move); }
    void rest() override { setStatus(Status::Stop); }
    void die() override { setStatus(Status::Dead); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;

    void hover(std::string_view animation);
    void dead();

    Status status_ = Status::Stop;
    int ballCount_ = 0;
};
