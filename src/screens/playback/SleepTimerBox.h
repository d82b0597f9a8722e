// A dial for each length of time that stories may go on for, and the time that is left.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/scene/Node.h"

class Label;

class SleepTimerBox : public Node {
public:
    // Placed by its middle. It switches itself off before it calls `onTimeUp`.
    static SleepTimerBox* create(std::function<void()> onTimeUp) { return new SleepTimerBox(std::move(onTimeUp)); }

    // 0 while it is off.
    int getSecondsLeft() const;

    void update(float dt) override;

private:
    explicit SleepTimerBox(std::function<void()> onTimeUp);

    void choose(std::size_t dial);

    std::function<void()> onTimeUp_;
    // By the wall clock, which runs on in the background.
    std::optional<std::chrono::milliseconds> deadline_;
    Node* glow_;
    Label* timeLabel_;
};
