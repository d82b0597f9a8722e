/*
 * Writes a sine tone as a WAV file and measures pitch and peak in mixed samples, so a test can
 * tell which tone is playing and how loud it is. The file is mono, while the measured samples are
 * interleaved.
 */
#include "support/Tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/SoundSource.h"

namespace Tone {

std::string wav(float hertz, float seconds, int rate) {
    const auto count = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        // Lowest byte first, as WAV wants it: 22050 is 0x5622 and becomes 22 56.
        for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> (8 * index));
    };
    bytes += "RIFF";
    // The size of all that follows this field: 36 bytes of header and two for each sample. 22050
    // samples give 44136.
    put(36 + count * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // Plain samples,
    put(1, 2);  // in one channel.
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(count * 2, 4);
    for (std::uint32_t index = 0; index < count; ++index)
        put(static_cast<std::int16_t>(kLevel * INT16_MAX * std::sin(2 * std::numbers::pi * hertz * index / rate)), 2);
    return bytes;
}

float hertzOf(std::span<const float> samples) {
    // The margin keeps the noise of an encoder from counting as waves.
    const float margin = peakOf(samples) / 4;
    int waves = 0;
    bool isLow = false;
    for (std::size_t index = 0; index < samples.size(); index += SoundSource::kChannels) {
        if (std::abs(samples[index]) <= margin) continue;
        // A wave is a rise from below -margin to above it. Samples within the margin are skipped
        // and leave isLow as it was. The first crest has no low before it, so one second of 440 Hz
        // counts 439.
        waves += isLow && samples[index] > 0;
        isLow = samples[index] < 0;
    }
    return static_cast<float>(waves / SoundSource::secondsOf(samples.size()));
}

float peakOf(std::span<const float> samples, int channel) {
    float peak = 0;
    for (std::size_t index = channel; index < samples.size(); index += SoundSource::kChannels)
        peak = std::max(peak, std::abs(samples[index]));
    return peak;
}

}  // namespace Tone
