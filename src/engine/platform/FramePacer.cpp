#include "engine/platform/FramePacer.h"

#include "engine/scene/Director.h"

namespace {

// A step may come this early. On a 60 Hz display, jitter would otherwise give frames of no step and of two.
constexpr double kSlack = kStepSeconds / 4;

}  // namespace

int FramePacer::takeSteps(double seconds) {
    owed_ += seconds;
    const auto steps = static_cast<int>(std::min((owed_ + kSlack) / kStepSeconds, kMaxStepsPerFrame + 1.0));
    owed_ = steps > kMaxStepsPerFrame ? 0 : owed_ - steps * kStepSeconds;
    return std::min(steps, kMaxStepsPerFrame);
}

double FramePacer::getSecondsToNextStep() const {
    return kStepSeconds - owed_;
}
