// Chance for visual effects. It has a generator of its own, so that they leave the app's random numbers alone.
#pragma once

#include <cstdint>

// From -range to range.
inline float jitter(float range) {
    static std::uint32_t state = 1;
    state = state * 1664525u + 1013904223u;
    return range * (static_cast<float>(state >> 8) / (1 << 23) - 1);
}
