// Where a sound's samples come from: interleaved stereo at one rate, whatever the file holds.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

class SoundSource {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    static constexpr double secondsOf(std::size_t samples) { return static_cast<double>(samples) / kChannels / kRate; }
    static constexpr std::size_t samplesOf(double seconds) {
        return static_cast<std::size_t>(seconds * kRate) * kChannels;
    }

    virtual ~SoundSource() = default;

    // The number of samples written. It falls short only at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void seek(double seconds) = 0;
    virtual double duration() const = 0;
};

using SharedSamples = std::shared_ptr<const std::vector<float>>;

// Decodes as it is read. Null, with a log line, for a file without sound that can be played.
std::unique_ptr<SoundSource> makeFileSource(const std::string& path, float pitch = 1);
std::unique_ptr<SoundSource> makeMemorySource(SharedSamples samples);
// Null where `makeFileSource` is.
SharedSamples decodeWhole(const std::string& path, float pitch = 1);
