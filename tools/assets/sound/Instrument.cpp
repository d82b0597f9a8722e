/*
 * Builds the sound of a note by adding up layers. play asks pitchCurve for the frequency at each
 * sample, which also settles how long the result is. addPartial and addNoise then add to one
 * buffer and read the same curve, so all layers slide and waver together. Last, play shapes the
 * sum with attack, release and tremolo. The instruments sit in a constant table, so a pointer from
 * findInstrument stays valid while the program runs.
 */
#include "assets/sound/Instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace assets {

// A sum of fading sines and a band of noise around the pitch. Times are in seconds.
struct Instrument {
    // The ratio multiplies the frequency of the note. Places in the array that an instrument
    // leaves out have gain 0 and add no sound.
    struct Partial {
        double ratio = 0;
        double gain = 0;
        double fade = 0;  // The time in which it falls to a third; 0 holds it.
    };
    // The rate is in turns a second. Vibrato swings by its depth both ways, while tremolo only
    // takes away: a depth of 0.6 lowers the gain to 0.4 and back.
    struct Wobble {
        double depth = 0;
        double rate = 0;
    };

    std::string_view name;
    double attack = 0.003;
    // Starts when the tone's own seconds are over, and is added to the length of the sound.
    double release = 0.1;
    std::array<Partial, 6> partials{};
    Partial noise{};
    double noiseWidth = 1;  // As a share of its frequency.
    Wobble vibrato{};       // In semitones.
    Wobble tremolo{};
    double bend = 0;  // The semitones by which a struck skin starts sharp.
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// After this many seconds about 0.37 of the bend is left: a drum that starts 10 semitones sharp is
// then 3.7 sharp.
constexpr double kBendFade = 0.03;
constexpr double kVibratoOnset = 0.25;
// Partials above this would sound shrill, or fold back out of tune.
constexpr double kHighestFrequency = 11000;

// clang-format off
constexpr Instrument kInstruments[] = {
    {.name = "musicbox", .release = 1.8, .partials = {{{1, 1, 0.7}, {2, 0.16, 0.35}, {4, 0.07, 0.15}, {6.27, 0.04, 0.04}}}},
    {.name = "bell", .release = 1.8, .partials = {{{1, 0.9, 0.8}, {1.002, 0.2, 1}, {3, 0.13, 0.3}, {5.4, 0.04, 0.08}}}},
    {.name = "chime", .release = 0.7, .partials = {{{1, 1, 0.2}, {2, 0.15, 0.1}, {2.76, 0.1, 0.05}}}},
    {.name = "marimba", .release = 0.7, .partials = {{{1, 1.1, 0.26}, {4, 0.22, 0.05}, {9.9, 0.05, 0.015}}}},
    {.name = "steelpan", .attack = 0.008, .release = 0.6,
     .partials = {{{1, 1, 0.4}, {2.003, 0.4, 0.3}, {3, 0.14, 0.16}, {4.01, 0.05, 0.1}}}},
    {.name = "harp", .attack = 0.004, .release = 0.7,
     .partials = {{{1, 1, 0.7}, {2, 0.4, 0.35}, {3, 0.18, 0.2}, {4, 0.08, 0.12}, {5, 0.04, 0.08}}}},
    {.name = "bass", .attack = 0.008, .release = 0.12,
     .partials = {{{1, 1, 0.6}, {2, 0.45, 0.3}, {3, 0.2, 0.16}, {4, 0.08, 0.1}}}},
    {.name = "flute", .attack = 0.06, .release = 0.09, .partials = {{{1, 1, 3}, {2, 0.2, 2}, {3, 0.06, 2}}},
     .noise = {2, 0.04, 0.2}, .noiseWidth = 0.3, .vibrato = {0.1, 5}, .tremolo = {0.1, 5}},
    {.name = "clarinet", .attack = 0.03, .release = 0.07,
     .partials = {{{1, 1, 2}, {2, 0.06, 2}, {3, 0.36, 1.5}, {5, 0.12, 1}, {7, 0.03, 1}}}, .vibrato = {0.04, 5}},
    {.name = "strings", .attack = 0.5, .release = 0.5,
     .partials = {{{0.999, 0.7}, {1.002, 0.4}, {2, 0.35}, {3.003, 0.16}, {4, 0.06}}}, .vibrato = {0.05, 4.5}},
    {.name = "woodblock", .attack = 0.001, .partials = {{{1, 1, 0.025}, {2.6, 0.3, 0.01}}}},
    {.name = "shaker", .attack = 0.012, .noise = {1.4, 1, 0.035}, .noiseWidth = 0.6},
    {.name = "drum", .release = 0.5, .partials = {{{1, 1, 0.13}, {1.6, 0.4, 0.08}, {2.3, 0.3, 0.05}}},
     .noise = {5, 0.3, 0.02}, .bend = 10},
    {.name = "bubble", .attack = 0.005, .release = 0.05, .partials = {{{1, 1, 0.12}, {2, 0.15, 0.05}}}},
    {.name = "spring", .attack = 0.005, .partials = {{{1, 1, 0.3}, {2, 0.35, 0.2}, {3, 0.15, 0.1}}}, .vibrato = {2, 22}},
    {.name = "puff", .attack = 0.005, .release = 0.25, .noise = {1, 1, 0.07}},
    {.name = "wind", .attack = 0.15, .release = 0.25, .noise = {1, 1}, .noiseWidth = 0.25},
    {.name = "flame", .attack = 0.08, .release = 0.3, .noise = {1, 1, 0.7}, .noiseWidth = 0.9, .tremolo = {0.5, 19}},
    {.name = "growl", .attack = 0.08, .release = 0.15,
     .partials = {{{1, 0.7}, {2, 0.7}, {3, 0.8, 1}, {4, 0.6, 0.6}, {5, 0.4, 0.5}, {7, 0.2, 0.4}}},
     .noise = {4, 0.3, 0.6}, .tremolo = {0.6, 27}},
    {.name = "bark", .attack = 0.012, .release = 0.05,
     .partials = {{{1, 0.7, 0.2}, {2, 1, 0.1}, {3, 0.7, 0.07}, {4, 0.4, 0.05}, {5, 0.2, 0.04}}},
     .noise = {3, 0.5, 0.06}, .tremolo = {0.3, 70}},
};
// clang-format on

double frequencyOf(double pitch) {
    // Pitch 69 is the A at 440 Hz, and 12 semitones double it: 81 gives 880 and 60 about 261.6.
    return 440 * std::exp2((pitch - 69) / 12);
}

// Runs from 0 to 1 without a corner, which would click.
double ease(double share) {
    // The clamp lets callers pass shares outside the range, such as times long after an attack.
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

double fadePerSample(const Instrument::Partial& partial) {
    // The factor by which the gain shrinks at each sample; over `fade` seconds it adds up to
    // exp(-1). A fade of 0 must not be divided by and gives 1, which holds the gain.
    return partial.fade > 0 ? std::exp(-1 / (partial.fade * kSampleRate)) : 1;
}

// The tone's frequency at each sample, in radians a sample.
std::vector<double> pitchCurve(const Instrument& instrument, const Tone& tone) {
    // Half a second on an instrument with a release of 1.8 gives 2.3 * 44100 = 101430 samples.
    std::vector<double> curve(std::lround((tone.seconds + instrument.release) * kSampleRate));
    for (std::size_t at = 0; at < curve.size(); ++at) {
        const double time = static_cast<double>(at) / kSampleRate;
        // Slides evenly in semitones, not in hertz, and rests on the end pitch during the release.
        // The tone must last longer than 0 seconds, as its length divides the time.
        double pitch = std::lerp(tone.pitch, tone.endPitch, std::min(time / tone.seconds, 1.0));
        pitch +=
            instrument.vibrato.depth * ease(time / kVibratoOnset) * std::sin(kTurn * instrument.vibrato.rate * time);
        if (instrument.bend != 0) pitch += instrument.bend * std::exp(-time / kBendFade);
        curve[at] = kTurn * frequencyOf(pitch) / kSampleRate;
    }
    return curve;
}

void addPartial(std::vector<float>& samples, const std::vector<double>& curve, const Instrument::Partial& partial) {
    constexpr double kInaudible = 1e-4;
    const double fade = fadePerSample(partial);
    double phase = 0, gain = partial.gain;
    // Stops early once the gain is too low to hear: from gain 1 with a fade of 0.7, after about
    // 6.4 seconds.
    for (std::size_t at = 0; at < samples.size() && gain > kInaudible; ++at, gain *= fade) {
        samples[at] += gain * std::sin(phase);
        // Adds up the steps instead of multiplying frequency by time, so a change of pitch bends
        // the wave without a jump. `curve` must be at least as long as `samples`.
        phase += curve[at] * partial.ratio;
    }
}

// White noise through a state-variable band-pass that follows the pitch.
void addNoise(std::vector<float>& samples, const std::vector<double>& curve, const Instrument& instrument, int seed) {
    // The generator's sequence is fixed by the standard, so the same seed gives the same noise on
    // each run.
    std::mt19937 random(seed);
    const double fade = fadePerSample(instrument.noise), width = instrument.noiseWidth;
    double gain = instrument.noise.gain, bandState = 0, lowState = 0;
    for (std::size_t at = 0; at < samples.size(); ++at, gain *= fade) {
        const double white = 2.0 * random() / random.max() - 1;
        // Holds the frequency at a quarter of the sample rate, 11025 Hz, where the tangent is 1.
        // Higher up the tangent would run towards its pole.
        const double tuning = std::tan(std::min(curve[at] * instrument.noise.ratio, kTurn / 4) / 2);
        // Needs both states as the previous sample left them, so it comes before their updates. A
        // smaller width damps less and makes the band sharper.
        const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + width));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        // A narrower or lower band lets less through.
        samples[at] += gain * band * std::sqrt(width / tuning);
    }
}

}  // namespace

const Instrument* findInstrument(std::string_view name) {
    const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

std::vector<float> play(const Instrument& instrument, const Tone& tone) {
    const auto curve = pitchCurve(instrument, tone);
    std::vector<float> samples(curve.size());
    // Takes the higher end of the slide, so a partial that would cross the limit on the way is
    // left out from the start. At pitch 96, about 2093 Hz, the marimba keeps its ratio 4 at 8372
    // Hz and loses 9.9 at about 20700 Hz.
    const double frequency = frequencyOf(std::max(tone.pitch, tone.endPitch));
    for (const auto& partial : instrument.partials) {
        if (frequency * partial.ratio < kHighestFrequency) addPartial(samples, curve, partial);
    }
    // The pitch is the seed, so equal tones on an instrument are equal to the sample.
    if (instrument.noise.gain > 0) addNoise(samples, curve, instrument, tone.pitch);
    for (std::size_t at = 0; at < samples.size(); ++at) {
        const double time = static_cast<double>(at) / kSampleRate;
        // Starts at 0, as the cosine of 0 is 1, and rises to the depth half a turn later.
        const double flutter = instrument.tremolo.depth * (1 - std::cos(kTurn * instrument.tremolo.rate * time)) / 2;
        // The second ease stays at 1 until the tone's seconds are over, as its share is clamped,
        // and then falls to 0 over the release. A tone shorter than the attack is let go before it
        // reaches full gain.
        samples[at] *=
            ease(time / instrument.attack) * ease(1 - (time - tone.seconds) / instrument.release) * (1 - flutter);
    }
    return samples;
}

}  // namespace assets
