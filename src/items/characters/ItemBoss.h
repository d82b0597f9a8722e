// The monster king. He sets fires, blows gusts, hops, and sometimes slips out through a door, where nothing can hurt
// him.
#pragma once

#include "items/characters/BossCharacter.h"

class ItemBoss : public BossCharacter {
public:
    enum class Status { Stop, Move, Fire3Walk, DoorOut, DoorIn, Fire1, Fire2, Dead };

    ItemBoss();

    Status getStatus() const { return status_; }
    void setStatus(Status status);
    bool isAtDoor() const { return status_ == Status::DoorOut || status_ == Status::DoorIn; }
    bool isAirborne() const override { return hasAction(ActionTag::Hop); }
    Rect getBoundingBox() const override { return getPoseBox(); }

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(Status::Stop); }
    void die() override { setStatus(Status::Dead); }
    bool isOutOfReach() const override { return isDead() || isAtDoor(); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;

    void hop();
    void outDoor(float /*dt*/) { setStatus(Status::DoorIn); }

    Status status_ = Status::Stop;
};
