/*
 * Has espeak-ng write a text to a WAV file, and turns such a file into a recording. The two
 * functions share nothing but the file, so speak must have finished before readSpeech is called.
 */
#include "world/Speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "assets/Mistake.h"
#include "assets/sound/Instrument.h"

namespace world {

using namespace assets;

void speak(const std::string& text, const std::string& voice, const Path& wavFile) {
    constexpr char kWordsPerMinute[] = "140";
    // The text is passed without a shell and needs no escaping. The "--" keeps a text that begins
    // with a dash from being taken for an option.
    const char* arguments[] = {"espeak-ng",     "-v", voice.c_str(), "-s",   kWordsPerMinute, "-w",
                               wavFile.c_str(), "--", text.c_str(),  nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("espeak-ng cannot say \"" + text + "\"");
}

Recording readSpeech(const Path& wavFile) {
    constexpr size_t kRateOffset = 24, kHeaderBytes = 44;
    constexpr size_t kBreath = kSampleRate / 3;
    constexpr float kScale = 0.9f / INT16_MAX;

    const auto bytes = readFile(wavFile);
    // Stays 0 for a file no longer than the header, which then fails the rate check.
    std::int32_t rate = 0;
    if (bytes.size() > kHeaderBytes) std::memcpy(&rate, &bytes[kRateOffset], sizeof rate);
    if (rate * 2 != kSampleRate) throw Mistake(wavFile, "it is no speech at half the sample rate");

    // The silence before the speech also gives the first sample a neighbour to average with.
    std::vector<float> samples(kBreath);
    for (size_t offset = kHeaderBytes; offset + 1 < bytes.size(); offset += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[offset], sizeof sample);
        // Doubles the rate by putting the mean of two neighbours between them: 0 followed by 0.6
        // becomes 0, 0.3, 0.6.
        samples.push_back((samples.back() + sample * kScale) / 2);
        samples.push_back(sample * kScale);
    }
    // Whole seconds, because that is how a story counts its pages.
    samples.resize((samples.size() + kBreath + kSampleRate - 1) / kSampleRate * kSampleRate);
    // Speech has one channel, so both sides get the same samples.
    return {samples, samples};
}

}  // namespace world
