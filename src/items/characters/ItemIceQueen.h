// The ice queen. She stands in the mood that the child chose; a tap makes her cast a spell that freezes what it
// touches.
#pragma once

#include "items/characters/Character.h"

class ItemIceQueen : public Character {
public:
    enum class STATUS { STOP, MOOD, ACT1, ACT2 };

    STATUS getStatus() const { return status; }
    void setStatus(STATUS next);
    bool isCasting() const { return status == STATUS::ACT1 || status == STATUS::ACT2; }
    // Her mood is saved even while her art is missing.
    bool isNeedChooseAnimation() const override { return true; }

    void freezingItem(Item* item);

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(STATUS::STOP); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;

    STATUS status = STATUS::STOP;
};
