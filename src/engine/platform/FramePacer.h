// Turns the time that really passes into fixed steps.
#pragma once

class FramePacer {
public:
    // After a longer stall the clock falls behind, so that nothing races to catch up.
    static constexpr int kMaxStepsPerFrame = 6;

    // The steps that are due once `seconds` more have passed.
    int takeSteps(double seconds);
    double getSecondsToNextStep() const;

private:
    double owed_ = 0;
};
