// The monster king. He sets fires, blows gusts, hops, and sometimes slips out through a door, where nothing can hurt
// him.
#pragma once

#include "items/characters/BossCharacter.h"

class ItemBoss : public BossCharacter {
public:
    enum class STATUS { STOP, MOVE, FIRE3_WALK, DOOR_OUT, DOOR_IN, FIRE1, FIRE2, DEAD };

    ItemBoss();

    STATUS getStatus() const { return status_; }
    void setStatus(STATUS status);
    bool isAtDoor() const { return status_ == STATUS::DOOR_OUT || status_ == STATUS::DOOR_IN; }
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

    STATUS status_ = STATUS::STOP;
};
