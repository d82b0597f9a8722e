// The instruments that a score can name, and the sound of one note on them.
#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace assets {

inline constexpr int kSampleRate = 44100;

struct Instrument;

// Pitches count semitones, with middle C at 60.
struct Tone {
    int pitch = 0;
    int endPitch = 0;  // Where it has slid to when it is let go.
    double seconds = 0;

    auto operator<=>(const Tone&) const = default;
};

// Null for an unknown name.
const Instrument* findInstrument(std::string_view name);
// Mono, and longer than the tone by the time that it takes to die away.
std::vector<float> play(const Instrument& instrument, const Tone& tone);

}  // namespace assets
