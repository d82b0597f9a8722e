// The big dragon. It breathes fire, spits volleys and fans up wind, on the ground or hovering, and flies off when
// beaten.
#pragma once

#include "items/characters/BossCharacter.h"

class ItemBigDragon : public BossCharacter {
public:
    enum class STATUS {
        STOP = 0,
        MOVE = 1,
        STAND_FIRE = 3,
        STAND_FIRE2 = 4,
        FLY_STAND = 5,
        FLY_UP = 6,
        FLY_FIRE = 7,
        DEAD = 8
    };

    ItemBigDragon();

    STATUS getStatus() const { return status; }
    void setStatus(STATUS next);
    Rect getBoundingBox() const override { return getPoseBox(); }
    // The next ball of a volley of four, each flatter than the last.
    void addBall();

private:
    void setUp() override;
    void start() override { setStatus(STATUS::MOVE); }
    void rest() override { setStatus(STATUS::STOP); }
    void die() override { setStatus(STATUS::DEAD); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;

    void hover(std::string_view animation);
    void dead();

    STATUS status = STATUS::STOP;
    int ballCount = 0;
};
