/*
 * Runs an action's life from `begin` through `advance` to `end`, and shapes its progress with
 * easing curves.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Director.h"

void Action::begin(Node* target) {
    target_ = target;
    isDone_ = false;
    rewind();
    startWithTarget(target);
}

void Action::end() {
    // Marked as done first, so an `end` called from within `stop` does nothing.
    if (!std::exchange(isDone_, true)) stop();
}

float applyEase(Ease ease, float fraction) {
    constexpr float kOvershoot = 1.7f;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return fraction * fraction;
        case Ease::Out: return 1 - applyEase(Ease::In, 1 - fraction);
        case Ease::InOut: return fraction * fraction * (3 - 2 * fraction);
        // Dips below 0 before it rises: 0.5 gives 0.25 * (1.35 - 1.7), about -0.09.
        case Ease::BackIn: return fraction * fraction * ((kOvershoot + 1) * fraction - kOvershoot);
        case Ease::BackOut: return 1 - applyEase(Ease::BackIn, 1 - fraction);
    }
    return fraction;
}

float TimedAction::advance(float dt) {
    elapsed_ += dt;
    if (elapsed_ < duration_ - kTimeTolerance) {
        update(applyEase(ease_, static_cast<float>(elapsed_ / duration_)));
        return 0;
    }
    update(1);
    end();
    // With 0.3 s to run, 0.25 s gone and a step of 0.1 s, 0.05 s is left over. The clamp removes a
    // negative rest when the tolerance ended the action early.
    return std::clamp(static_cast<float>(elapsed_ - duration_), 0.f, dt);
}
