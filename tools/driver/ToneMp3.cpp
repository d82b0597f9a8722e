/*
 * Computes a sine wave as 16-bit mono samples and encodes it in memory through LameBridge, in the
 * order init, encode, flush, close.
 */
#include "driver/ToneMp3.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "host/LameBridge.h"

std::string toneMp3(float seconds) {
    constexpr int kRate = 16000, kKilobits = 32, kFastest = 9;
    constexpr double kHertz = 440, kLevel = 8000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<std::int16_t>(kLevel * std::sin(2 * std::numbers::pi * kHertz * index / kRate));

    // Twice the bytes reckoned for the samples, because the flush writes its rest behind what the
    // encoder gave. Two seconds make 32,000 samples.
    std::vector<unsigned char> bytes(2 * LameBridge::bytesFor(samples.size()));
    LameBridge::init(kRate, 1, kRate, kKilobits, kFastest);
    int size = LameBridge::encode(samples, samples, static_cast<int>(samples.size()), bytes);
    size += LameBridge::flush(std::span(bytes).subspan(size));
    LameBridge::close();
    return {bytes.begin(), bytes.begin() + size};
}
