// The one MP3 encoder of the process, as the recorders use it: `init`, any number of `encode`, `flush`, `close`.
// Any thread may call it, but only one at a time. Results are LAME's own: a count of bytes, or a negative error code.
#pragma once

#include <cstdint>
#include <span>

namespace LameBridge {

// The room that LAME needs at worst.
constexpr std::size_t bytesFor(std::size_t samples) {
    return samples * 5 / 4 + 7200;
}

// Closes an encoder that is still open. `bitrate` is in kbit/s.
void init(int inSampleRate, int channels, int outSampleRate, int bitrate, int quality);
// Both channels must hold `samples` samples.
int encode(std::span<const std::int16_t> left, std::span<const std::int16_t> right, int samples,
           std::span<unsigned char> mp3);
int flush(std::span<unsigned char> mp3);
void close();

}  // namespace LameBridge
