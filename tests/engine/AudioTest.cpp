/*
 * Checks playback and mixing without sound hardware. While no device is open, time passes for a
 * sound in two ways: the director's steps move it on, and so does listen, which pulls samples
 * straight from the mixer. Pitch and peak are then measured on those samples. The last test opens
 * SDL's dummy device, and there real time has to pass.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/files/Files.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"
#include "support/Tone.h"

namespace {

class AudioTest : public SceneTest {
protected:
    std::string file(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(Files::write(folder.path() + name, bytes));
        return folder.path() + name;
    }

    static std::vector<float> listen(double seconds) {
        std::vector<float> samples(SoundSource::samplesOf(seconds));
        Mixer::get().mix(samples);
        return samples;
    }

    // Must stay above tone, whose initializer already writes into this folder.
    TempFolder folder;
    // The name misleads on purpose.
    const std::string tone = file("tone.mp3", Tone::wav(440, 1));
};

TEST_F(AudioTest, WithoutADevicePlaybackFollowsTheSteps) {
    Audio::playBackgroundMusic(tone);
    const auto effect = Audio::playEffect(tone);
    director->advance(0.9f);
    Audio::pauseBackgroundMusic();
    EXPECT_TRUE(Audio::isEffectPlaying(effect));
    director->advance(5);
    EXPECT_FALSE(Audio::isEffectPlaying(effect));
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());

    // The music was paused 0.9 seconds into its one-second tone. It is still current at 0.95 and
    // over at 1.05, and resuming it then does not start it again, so only the two original starts
    // are listed.
    Audio::resumeBackgroundMusic();
    director->advance(0.05f);
    EXPECT_EQ(Audio::currentBackgroundMusic(), tone);
    director->advance(0.1f);
    Audio::resumeBackgroundMusic();
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    EXPECT_THAT(Audio::played(), testing::ElementsAre(tone, tone));
}

TEST_F(AudioTest, LoopedMusicKeepsItsToneAtTheSetVolume) {
    Audio::setBackgroundMusicVolume(0.5f);
    Audio::playBackgroundMusic(tone, true);
    // Long enough to pass the end of the one-second tone three times.
    const auto heard = listen(3.5);
    EXPECT_NEAR(Tone::hertzOf(heard), 440, 3);
    EXPECT_NEAR(Tone::peakOf(heard), Tone::kLevel / 2, 0.02);
    director->advance(3);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());

    Audio::stopBackgroundMusic();
    Audio::resumeBackgroundMusic();
    EXPECT_EQ(Tone::peakOf(listen(0.1)), 0);
}

TEST_F(AudioTest, EffectsHavePitchPanGainAndTheirOwnIds) {
    Audio::setEffectsVolume(0.5f);
    // Doubled pitch turns 440 into 880 hertz. The gain of 0.5 times the effects volume of 0.5
    // leaves a quarter of the level on the left, while full gain leaves half on the right.
    const auto left = Audio::playEffect(tone, false, 2, -1, 0.5f);
    const auto right = Audio::playEffect(tone, false, 1, 1, 1);
    const auto both = listen(0.25);
    EXPECT_NEAR(Tone::hertzOf(both), 880, 8);
    EXPECT_NEAR(Tone::peakOf(both, 0), Tone::kLevel / 4, 0.02);
    EXPECT_NEAR(Tone::peakOf(both, 1), Tone::kLevel / 2, 0.02);

    Audio::stopEffect(right);
    EXPECT_EQ(Tone::peakOf(listen(0.1), 1), 0);
    // At double pitch the tone lasts half a second, and only 0.35 have been heard.
    EXPECT_TRUE(Audio::isEffectPlaying(left));
}

TEST_F(AudioTest, SeekingLandsOnTheSample) {
    auto bytes = Tone::wav(440, 4);
    // Silences the last second, so the tone breaks off at 3.0.
    std::fill(bytes.end() - 22050 * 2, bytes.end(), '\0');
    const auto sound = Sound::stream(file("fades.wav", bytes));
    sound->seek(2.9);
    sound->play();
    EXPECT_NEAR(Tone::hertzOf(listen(0.1)), 440, 15);
    // Steps over the edge between tone and silence. The position adds up as 2.9 + 0.1 + 0.01 + 0.1
    // = 3.11.
    listen(0.01);
    EXPECT_EQ(Tone::peakOf(listen(0.1)), 0);
    EXPECT_NEAR(sound->position(), 3.11, 0.01);
}

TEST_F(AudioTest, MissingAndDamagedFilesAreLoggedAndSilent) {
    LogCapture log;
    Audio::playBackgroundMusic(tone);
    Audio::playBackgroundMusic("music/absent.mp3");
    // The tone that was playing has stopped as well, although its successor is missing.
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    EXPECT_EQ(log.missingAssets.size(), 1u);

    // The playlist names a sound that does exist beside it, so its refusal is not for want of a
    // file.
    const std::string playlist = "ffconcat version 1.0\nfile tone.mp3\n";
    for (const auto& bytes : {std::string(), std::string(5000, 'x'), playlist})
        EXPECT_EQ(Audio::playEffect(file(std::to_string(bytes.size()) + ".mp3", bytes)), 0u);
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(AudioTest, ADeviceDrivesPlaybackInsteadOfTheSteps) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Audio::openDevice());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::openDevice());
    Audio::playBackgroundMusic(file("short.wav", Tone::wav(440, 0.05f)));
    // The director is never advanced here, so only the device can finish the 50 milliseconds. The
    // loop gives it up to about 30 seconds.
    for (int wait = 0; wait < 3000 && Audio::isBackgroundMusicPlaying(); ++wait) usleep(10'000);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
