// Sound files for tests, and what a sound holds.
#pragma once

#include <span>
#include <string>

namespace Tone {

inline constexpr float kLevel = 0.5f;

// A mono WAV file of one sine tone.
std::string wav(float hertz, float seconds, int rate = 22050);

// Of interleaved stereo samples as the mixer has them. Channel 0 is the left one.
float hertzOf(std::span<const float> samples);
float peakOf(std::span<const float> samples, int channel = 0);

}  // namespace Tone
