/*
 * Runs short score texts through parseScores and record, then checks the notes, the mistakes and
 * the samples that come out. Times are in seconds; peakOf turns them into sample positions with
 * kSampleRate.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "assets/Mistake.h"
#include "assets/sound/Recording.h"
#include "assets/sound/Score.h"

using namespace assets;

namespace {

Score parse(const std::string& text) {
    return parseScores(text, "test").at(0);
}

float peakOf(const std::vector<float>& samples, double from, double to) {
    float peak = 0;
    for (auto at = std::lround(from * kSampleRate); at < to * kSampleRate; ++at)
        peak = std::max(peak, std::abs(samples.at(at)));
    return peak;
}

}  // namespace

TEST(Sound, APatternOfDegreesRepeatsOverTheChords) {
    const auto score = parse("sound a.mp3 tempo=60 bar=2\nchords C F#m\nphrase up 1 3+Bb4\npart harp\nup | # both\n");
    std::vector<std::pair<double, int>> notes;
    for (const auto& note : score.parts.at(0).notes) notes.emplace_back(note.start, note.tone.pitch);
    // A beat lasts one second at tempo 60, so with two beats to a bar the second chord starts at
    // 2. Degree 3 gives 52 over C and 57 over F#m, while Bb4 stays 70 over both.
    EXPECT_EQ(notes, (decltype(notes){{0, 48}, {1, 52}, {1, 70}, {2, 54}, {3, 57}, {3, 70}}));
    EXPECT_EQ(score.loopSeconds, 4);
}

TEST(Sound, AMistakeNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"part kazoo\nC4", "test:2: \"kazoo\""},
        {"part harp loud=1\nC4", "test:2: \"loud=1\""},
        {"part harp\nC4 H4", "test:3: \"H4\""},
        {"part harp\nC4:0", "test:3: \"C4:0\""},
        {"part harp\nC4:3 |", "test:3: \"|\""},
        {"chords C\npart harp", "test:3: \"harp\" has no notes"},
        {"chords C\npart harp\nC4:3", "test:3: \"harp\" does not end"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [score = "sound a.mp3\n" + text] { parse(score); };
        EXPECT_THAT(read, testing::ThrowsMessage<Mistake>(testing::StartsWith(message)));
    }
}

TEST(Sound, ALoopIsInTuneKeepsItsPeakAndRingsOnAcrossTheSeam) {
    const auto left = record(parse("sound a.mp3 tempo=60 bar=2 peak=0.5\nchords A\npart musicbox gain=9\n- A4"))[0];
    ASSERT_EQ(left.size(), 2u * kSampleRate);
    EXPECT_NEAR(peakOf(left, 0, 2), 0.5, 0.001);
    EXPECT_NEAR(peakOf(left, 0, 0.02), peakOf(left, 1.98, 2), 0.01);
    EXPECT_NEAR(left.front(), left.back(), 0.001);
    int cycles = 0;
    // Counts the rises through zero in the last of the two seconds, so the count is the frequency
    // in hertz.
    for (int at = kSampleRate + 1; at < 2 * kSampleRate; ++at) cycles += left[at - 1] < 0 && left[at] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}
