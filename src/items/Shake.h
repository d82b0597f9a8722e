// Makes a node tremble sideways and downwards, and puts it back where it was, also when it is stopped early.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class Shake : public TimedAction {
public:
    static std::unique_ptr<Shake> create(float duration, float strength) {
        return create(duration, strength, strength);
    }
    static std::unique_ptr<Shake> create(float duration, float strengthX, float strengthY) {
        return std::make_unique<Shake>(duration, Vec2{strengthX, strengthY});
    }

    Shake(float duration, Vec2 strength) : TimedAction(duration), strength_(strength) {}

    std::unique_ptr<Shake> clone() const { return std::make_unique<Shake>(getDuration(), strength_); }
    // Trembles upwards.
    std::unique_ptr<Shake> reverse() const { return std::make_unique<Shake>(getDuration(), -strength_); }

private:
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;

    Vec2 strength_;
    Vec2 initialPosition;
};
