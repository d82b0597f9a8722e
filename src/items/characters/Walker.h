// A character that walks. On a canvas it roams around its home; in a player it paces its whole page, step by step.
#pragma once

#include "items/characters/Character.h"

class Walker : public Character {
public:
    void replayMove(float dt) override;

protected:
    Walker(float walkSpeed, ITEM_DIR artFaces) : walkSpeed_(walkSpeed), artFaces_(artFaces) {}

    // Picks a side, and outside a player starts the first leg.
    void setOff();
    virtual bool isWalking() const = 0;

private:
    void face(ITEM_DIR direction) override;
    float pickWalkSpeed() const override { return walkSpeed_; }

    float walkSpeed_;
    ITEM_DIR artFaces_;
};
