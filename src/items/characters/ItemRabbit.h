// The rabbit. A tap makes it jump on the spot, and its box jumps with it.
#pragma once

#include "items/characters/Walker.h"

class ItemRabbit : public Walker {
public:
    enum class Status { Stop, Move, Jump };

    ItemRabbit();

    Status getStatus() const { return status_; }
    Rect getBoundingBox() const override;

private:
    void setUp() override;
    void start() override;
    void rest() override { setStatus(Status::Stop); }
    void onTap() override { setStatus(Status::Jump); }
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;
    bool isWalking() const override { return status_ == Status::Move; }

    void setStatus(Status status);

    Status status_ = Status::Stop;
};
