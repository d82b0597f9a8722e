// The monster king. He sets fires, blows gusts, hops, and sometimes slips out through a door, where nothing can hurt
// him.
#pragma once

#include "items/characters/BossCharacter.h"

class ItemBoss : public BossCharacter {
public:
    enum class STATUS { STOP = 0, MOVE = 2, FIRE3_WALK = 3, DOOR_OUT = 4, DOOR_IN = 5, FIRE1 = 6, FIRE2 = 7, DEAD = 8 };

    ItemBoss();

    STATUS getStatus() const { return status; }
    void setStatus(STATUS next);
    bool isAtDoor() const { return status == STATUS::DOOR_OUT || status == STATUS::DOOR_IN; }
    bool isAirborne() const override { return hasAction(ActionTag::Hop); }
    Rect getBoundingBox() const override { return getPoseBox(); }

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(STATUS::STOP); }
    void die() override { setStatus(STATUS::DEAD); }
    bool isOutOfReach() const override { return isDead() || isAtDoor(); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;

    void hop();
    void outDoor(float /*dt*/) { setStatus(STATUS::DOOR_IN); }

    STATUS status = STATUS::STOP;
};
