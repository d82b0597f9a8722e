// The rabbit. A tap makes it jump on the spot, and its box jumps with it.
#pragma once

#include "items/characters/Walker.h"

class ItemRabbit : public Walker {
public:
    enum class STATUS { STOP, MOVE, JUMP };

    ItemRabbit();

    STATUS getStatus() const { return status; }
    Rect getBoundingBox() const override;

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(STATUS::STOP); }
    void onTap() override { setStatus(STATUS::JUMP); }
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;
    bool isWalking() const override { return status == STATUS::MOVE; }

    void setStatus(STATUS next);

    STATUS status = STATUS::STOP;
};
