/*
 * Mixes a score into two channels of samples and packs them as MP3 or WAV bytes. record adds the
 * notes of the parts, then the reverb, then either folds the tail into a loop or trims it, with
 * the scaling to the peak in between. Both channels must keep the same length, since the trimming
 * and both encoders measure one and index the other with it; the steps here grow and cut the two
 * alike.
 */
#include "assets/sound/Recording.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "assets/sound/Score.h"

namespace assets {
namespace {

constexpr double kReverbSeconds = 2.5;
constexpr double kEdgeSeconds = 0.003;
constexpr float kSilence = 0.001f;
constexpr int kKilobitsPerSecond = 128;
constexpr int kFastQuality = 7;

std::size_t toSamples(double seconds) {
    return std::lround(seconds * kSampleRate);
}

void addPart(Recording& recording, const Score::Part& part) {
    // Maps a pan from -1 to 1 onto a quarter turn. The squares of cosine and sine add up to 1, so
    // the power stays the same across the stage: the middle gives each side 0.707.
    const double angle = (part.pan + 1) * std::numbers::pi / 4;
    const double sides[] = {std::cos(angle), std::sin(angle)};
    // Keeps tones that were already played, so a repeated one is computed once. The key does not
    // hold the instrument, so the map must not outlive the part.
    std::map<Tone, std::vector<float>> played;
    for (const auto& note : part.notes) {
        auto& samples = played[note.tone];
        if (samples.empty()) samples = play(*part.instrument, note.tone);
        const auto start = toSamples(note.start);
        for (std::size_t side = 0; side < recording.size(); ++side) {
            auto& channel = recording[side];
            // Only ever grows, as an earlier note may ring on past this one. Both sides grow
            // alike, even at gain 0.
            channel.resize(std::max(channel.size(), start + samples.size()));
            const auto gain = static_cast<float>(note.gain * sides[side]);
            for (std::size_t at = 0; at < samples.size(); ++at) channel[start + at] += gain * samples[at];
        }
    }
}

// A small hall: damped echoes side by side, blurred by all-pass filters. `spread` makes the two ears differ.
void addReverb(std::vector<float>& channel, double amount, std::size_t spread) {
    constexpr std::size_t kEchoDelays[] = {1117, 1187, 1277, 1361, 1423, 1493, 1559, 1619};
    constexpr std::size_t kBlurDelays[] = {557, 443, 337, 227};
    constexpr float kFeedback = 0.82f, kDamping = 0.35f, kBlur = 0.6f;
    // Keeps the fading echoes from reaching denormal numbers, which are slow.
    constexpr float kFloor = 1e-12f;

    // Makes room for the echoes to die away before they are computed.
    channel.resize(channel.size() + toSamples(kReverbSeconds));
    std::vector<float> wet(channel.size());
    for (const auto delay : kEchoDelays) {
        // The line is a ring: a slot is read just before it is overwritten, so a sample comes back
        // after line.size() steps, about 25 ms for 1117.
        std::vector<float> line(delay + spread);
        float damped = 0;
        for (std::size_t at = 0, slot = 0; at < wet.size(); ++at, slot = slot + 1 == line.size() ? 0 : slot + 1) {
            wet[at] += line[slot];
            // Averages with the value before, which takes more from the high tones on each round.
            // The feedback below 1 makes the echoes fade.
            damped = line[slot] * (1 - kDamping) + damped * kDamping;
            line[slot] = channel[at] + damped * kFeedback + kFloor;
        }
    }
    for (const auto delay : kBlurDelays) {
        std::vector<float> line(delay + spread);
        for (std::size_t at = 0, slot = 0; at < wet.size(); ++at, slot = slot + 1 == line.size() ? 0 : slot + 1) {
            // `stored` needs wet[at] before it is replaced, and the output needs the old slot, so
            // the three steps must keep this order.
            const float stored = wet[at] + kBlur * line[slot];
            wet[at] = line[slot] - kBlur * stored;
            line[slot] = stored;
        }
    }
    // Evens out the sum of the echoes: with eight, an amount of 1 gives a gain of 1 / sqrt(16) =
    // 0.25. The dry sound stays at full strength beneath.
    const auto gain = static_cast<float>(amount / std::sqrt(2.0 * std::size(kEchoDelays)));
    for (std::size_t at = 0; at < wet.size(); ++at) channel[at] += gain * wet[at];
}

void wrapAround(std::vector<float>& channel, std::size_t length) {
    // Adds what rings past the end to the start, going round again if the tail is longer than the
    // loop: with length 100, sample 250 lands on 50. A channel that is too short is filled with
    // silence by the resize. The length must not be 0.
    for (auto at = length; at < channel.size(); ++at) channel[at % length] += channel[at];
    channel.resize(length);
    // A player starts from silence, and so does the encoder: a step at either end would tick.
    const auto edge = std::min(toSamples(kEdgeSeconds), length / 2);
    // The outermost sample gets gain 0 and the ramp is 132 samples long. The limit of half the
    // length keeps the two ramps from overlapping.
    for (std::size_t at = 0; at < edge; ++at) {
        const float gain = static_cast<float>(at) / edge;
        channel[at] *= gain;
        channel[length - 1 - at] *= gain;
    }
}

void normalize(Recording& recording, double peak) {
    // Starting above 0 avoids a division by 0 for a silent recording. One gain for both channels
    // keeps their balance.
    float loudest = kSilence;
    for (const auto& channel : recording) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    const auto gain = static_cast<float>(peak / loudest);
    for (auto& channel : recording) {
        for (float& sample : channel) sample *= gain;
    }
}

void trimSilence(Recording& recording) {
    auto& [left, right] = recording;
    // Drops a pair only when both sides are quiet, so the channels stay equally long.
    while (!left.empty() && std::abs(left.back()) < kSilence && std::abs(right.back()) < kSilence) {
        left.pop_back();
        right.pop_back();
    }
}

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Lowest byte first: 0x1234 in two bytes gives 34 12. A negative number arrives wrapped to 32
    // bits, and its low bytes are its two's complement.
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

}  // namespace

Recording record(const Score& score) {
    constexpr std::size_t kEarSpread = 23;
    Recording recording;
    for (const auto& part : score.parts) addPart(recording, part);
    for (std::size_t side = 0; side < recording.size(); ++side) {
        addReverb(recording[side], score.reverb, side * kEarSpread);
        // Comes after the reverb, so that its tail flows into the loop's start as well.
        if (score.loopSeconds > 0) wrapAround(recording[side], toSamples(score.loopSeconds));
    }
    normalize(recording, score.peak);
    // Has to follow normalize, as its threshold is meant for the final loudness. A loop is not
    // trimmed, because its length is its rhythm.
    if (score.loopSeconds == 0) trimSilence(recording);
    return recording;
}

std::string toMp3(const Recording& recording) {
    // Closes the encoder also when a check below throws.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    const auto check = [](int result) {
        if (result < 0) throw std::runtime_error("the MP3 encoder failed");
        return result;
    };
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kFastQuality);
    // Puts the settings above into effect, so it must come after them and before any encoding.
    check(lame_init_params(lame.get()));

    const auto& [left, right] = recording;
    const int samples = static_cast<int>(left.size());
    const int room = samples + samples / 4 + 2 * 7200;  // The encoder's own worst case, and as much again to flush.
    std::string mp3(room, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    int size = check(lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), samples, bytes, room));
    // Writes the frames still held back behind those already there, in the room that is left.
    size += check(lame_encode_flush(lame.get(), bytes + size, room - size));
    // LAME leaves a first frame blank for its tag and can fill it in only after the flush. The tag
    // goes over the start of the bytes, so the size does not change.
    lame_get_lametag_frame(lame.get(), bytes, size);
    mp3.resize(size);
    return mp3;
}

std::string toWav(const Recording& recording) {
    constexpr int kPcm = 1, kChannels = 2, kSampleBytes = 2, kFrameBytes = kChannels * kSampleBytes;
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 8 + 16 for the format chunk
    // and 8 for the head of the data chunk make 36.
    constexpr int kFormatBytes = 16, kHeaderBytes = 36;
    const auto dataBytes = recording[0].size() * kFrameBytes;
    std::string wav = "RIFF";
    appendLittleEndian(wav, kHeaderBytes + dataBytes, 4);
    wav += "WAVEfmt ";
    // Pairs of value and width in bytes, in the order that the format chunk demands. The fifth is
    // bytes a second: 44100 * 4 = 176400.
    const std::pair<int, int> format[] = {{kFormatBytes, 4},
                                          {kPcm, 2},
                                          {kChannels, 2},
                                          {kSampleRate, 4},
                                          {kSampleRate * kFrameBytes, 4},
                                          {kFrameBytes, 2},
                                          {8 * kSampleBytes, 2}};
    for (const auto& [value, size] : format) appendLittleEndian(wav, value, size);
    wav += "data";
    appendLittleEndian(wav, dataBytes, 4);
    for (std::size_t at = 0; at < recording[0].size(); ++at) {
        // Left and right take turns, sample by sample. Values must lie within -1 and 1, as just
        // the low 16 bits are written and a louder one would wrap round.
        for (const auto& channel : recording)
            appendLittleEndian(wav, std::lround(channel[at] * INT16_MAX), kSampleBytes);
    }
    return wav;
}

}  // namespace assets
