// The wall clock that every date in the app comes from. Tests and scripts can stop it and move it.
#pragma once

#include <chrono>

namespace Clock {

// Since 1970.
std::chrono::milliseconds now();

// Moves the clock, whether it runs or stands.
void shift(std::chrono::milliseconds by);
// Stops the clock at `time`; only `shift` moves it then.
void freezeAt(std::chrono::milliseconds time);
// Back to the device's time.
void reset();

}  // namespace Clock
