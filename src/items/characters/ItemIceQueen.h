// The ice queen. She stands in the mood that the child chose; a tap makes her cast a spell that freezes what it
// touches.
#pragma once

#include "items/characters/Character.h"

class ItemIceQueen : public Character {
public:
    enum class Status { Stop, Mood, Act1, Act2 };

    Status getStatus() const { return status_; }
    void setStatus(Status status);
    bool isCasting() const { return status_ == Status::Act1 || status_ == Status::Act2; }
    // Her mood is saved even while her art is missing.
    bool isNeedChooseAnimation() const override { return true; }

    void freezingItem(Item* item);

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(Status::Stop); }
    void onTap() override;
    void onAnimationEnd(const std::string& animation) override;

    Status status_ = Status::Stop;
};
