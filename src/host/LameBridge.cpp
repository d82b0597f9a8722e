/*
 * Keeps a single LAME encoder behind plain functions and checks the arguments before they reach
 * the library. init opens and configures it, encode and flush write MP3 bytes into the caller's
 * buffer, and close frees it. With no encoder open, encode and flush return kInvalidHandle.
 */
#include "host/LameBridge.h"

#include <lame/lame.h>

#include <memory>

namespace LameBridge {
namespace {

// LAME's own codes.
constexpr int kBufferTooSmall = -1;
constexpr int kInvalidHandle = -3;

std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> encoder(nullptr, lame_close);

}  // namespace

void init(int inSampleRate, int channels, int outSampleRate, int bitrate, int quality) {
    close();
    encoder.reset(lame_init());
    lame_set_in_samplerate(encoder.get(), inSampleRate);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_out_samplerate(encoder.get(), outSampleRate);
    lame_set_brate(encoder.get(), bitrate);
    lame_set_quality(encoder.get(), quality);
    // Refused settings leave no encoder open. As init returns nothing, the caller learns of it
    // from the next encode or flush.
    if (lame_init_params(encoder.get()) < 0) close();
}

int encode(std::span<const std::int16_t> left, std::span<const std::int16_t> right, int samples,
           std::span<unsigned char> mp3) {
    if (!encoder) return kInvalidHandle;
    if (samples == 0) return 0;
    // LAME would read past a short channel, and it takes a size of 0 for "unlimited".
    const bool isShort =
        std::ssize(left) < samples || (lame_get_num_channels(encoder.get()) > 1 && std::ssize(right) < samples);
    // A negative count would pass the length comparisons above, so it is tested on its own. The
    // right channel may be empty for mono.
    if (samples < 0 || isShort || mp3.empty()) return kBufferTooSmall;
    return lame_encode_buffer(encoder.get(), left.data(), right.data(), samples, mp3.data(),
                              static_cast<int>(mp3.size()));
}

int flush(std::span<unsigned char> mp3) {
    if (!encoder) return kInvalidHandle;
    if (mp3.empty()) return kBufferTooSmall;
    return lame_encode_flush(encoder.get(), mp3.data(), static_cast<int>(mp3.size()));
}

void close() {
    // The deleter does not run for a null pointer, so closing twice does nothing.
    encoder.reset();
}

}  // namespace LameBridge
