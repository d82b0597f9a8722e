#include <sys/resource.h>

#include <unistd.h>

#include <csignal>

#include "engine/audio/Mixer.h"
#include "host/DesktopHostTest.h"
#include "support/BackgroundWork.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = MediaPlayer::State;

constexpr uid_t kNobody = 65534;

std::vector<float> listen(double seconds) {
    std::vector<float> samples(SoundSource::samplesOf(seconds));
    Mixer::get().mix(samples);
    return samples;
}

class RecorderTest : public DesktopHostTest {
protected:
    void record(float seconds) {
        EXPECT_TRUE(Host::get().startRecordVoice(data.path() + "record/", "page_1"));
        director->advance(seconds);
        Host::get().stopRecordVoice();
    }

    const std::string path = data.path() + "record/page_1.mp3";
};

TEST_F(RecorderTest, TheFileHoldsTheSameToneAndLengthWhenStopReturns) {
    for (const float seconds : {5.0f, 2.5f}) {
        record(seconds);
        const auto samples = decodeWhole(path);
        ASSERT_TRUE(samples);
        EXPECT_NEAR(SoundSource::secondsOf(samples->size()), seconds, 0.1);
        EXPECT_NEAR(Tone::hertzOf(*samples), 440, 15);
        EXPECT_NEAR(Tone::peakOf(*samples), Tone::kLevel, 0.08);
        EXPECT_NEAR(Sound::stream(path)->duration(), seconds, 0.1);
    }
    Host::get().stopRecordVoice();
    EXPECT_TRUE(Files::exists(path));
    EXPECT_FALSE(isSheetOpen());
}

TEST_F(RecorderTest, AFailureIsToldAndKeepsTheOlderRecording) {
    record(1);
    const std::string older = Files::read(path);

    // The disk fills up in mid-recording.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{10'000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    record(5);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_TRUE(find("Recording not saved"));
    EXPECT_TRUE(find("The recording could not be saved. Perhaps the disk is full."));
    press("OK");

    // A folder that may not be written to is no full disk. Root may write anywhere, so the test sheds it meanwhile.
    const auto locked = data.path() + "locked/";
    ASSERT_TRUE(Files::createFolder(locked));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    const bool isRoot = geteuid() == 0;
    ASSERT_TRUE(!isRoot || seteuid(kNobody) == 0);
    EXPECT_FALSE(Host::get().startRecordVoice(locked, "page_1"));
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    EXPECT_TRUE(find("The recording could not be saved. The app may not write to its folder."));
    press("OK");

    EXPECT_FALSE(Host::get().startRecordVoice("/dev/null/", "page_1"));
    EXPECT_TRUE(find("The recording could not be saved."));
    press("OK");

    setenv("SDL_AUDIODRIVER", "none-such", 1);
    install({});
    EXPECT_FALSE(Host::get().startRecordVoice(data.path() + "record/", "page_1"));
    Host::get().stopRecordVoice();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(find("No microphone"));
    EXPECT_TRUE(Files::read(path) == older);
    EXPECT_FALSE(Files::exists(path + ".tmp"));
}

TEST_F(RecorderTest, RecordsFromACaptureDevice) {
    // SDL's disk driver is a capture device that reads raw samples from a file.
    constexpr std::size_t kWavHeader = 44;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", put("raw", Tone::wav(660, 3, Microphone::kRate).substr(kWavHeader)).c_str(), 1);
    install({});
    Host::get().startRecordVoice(data.path() + "record/", "page_1");
    for (int wait = 0; wait < 3000 && Files::size(path + ".tmp") < 4000; ++wait) usleep(10'000);
    Host::get().stopRecordVoice();
    unsetenv("SDL_AUDIODRIVER");

    const auto samples = decodeWhole(path);
    ASSERT_TRUE(samples && samples->size() > SoundSource::samplesOf(0.4));
    EXPECT_NEAR(Tone::hertzOf(std::span(*samples).subspan(SoundSource::samplesOf(0.1), SoundSource::samplesOf(0.3))),
                660, 10);
}

class MusicServiceTest : public DesktopHostTest {
protected:
    MediaPlayer& music = Host::get().musicService();
    const std::string narration = put("narration.mp3", Tone::wav(440, 10));
};

TEST_F(MusicServiceTest, PlaysPausesSeeksAndFinishes) {
    music.play(narration);
    EXPECT_EQ(music.state(), State::Loading);
    EXPECT_THAT(heard(), IsEmpty());
    director->advance(2);
    EXPECT_THAT(heard(), ElementsAre("loadMusicSuccess"));
    EXPECT_EQ(music.duration(), 10'000);

    music.pause();
    director->advance(3);
    EXPECT_EQ(music.state(), State::Paused);
    EXPECT_NEAR(music.position(), 2000, 40);

    music.seek(9000);
    music.resume();
    director->advance(1.1f);
    EXPECT_EQ(music.state(), State::Finished);
    music.resume();
    EXPECT_EQ(music.state(), State::Playing);
    EXPECT_EQ(music.position(), 0);
}

TEST_F(MusicServiceTest, TheSleepTimerSpansNarrationsAndNeedsNoSteps) {
    Host::get().startFixedTime(3);
    music.play(narration);
    director->advance(2);
    music.play(narration);
    director->step();
    EXPECT_GT(Tone::peakOf(listen(1.1)), 0.4);
    EXPECT_EQ(Tone::peakOf(listen(0.1)), 0);
    EXPECT_EQ(music.state(), State::Stopped);

    // Neither a timer that ran out in silence nor a cancelled one stops a later narration.
    Host::get().startFixedTime(1);
    director->advance(2);
    music.play(narration);
    director->advance(1);
    Host::get().startFixedTime(1);
    Host::get().cancelFixedTime();
    director->advance(3);
    EXPECT_EQ(music.state(), State::Playing);
}

TEST_F(MusicServiceTest, EachLoadIsAnsweredOnceUnlessItIsReplaced) {
    LoopbackServer server;
    server.Get("/story", [&](const auto&, auto& response) { response.body = Files::read(narration); });
    server.Get("/refused", [](const auto&, auto& response) { response.body = "-1"; });
    const auto address = server.start();

    for (const auto& source : {address + "/refused", address + "/absent", home.path() + "absent.mp3", home.path()}) {
        music.play(narration);
        music.play(source);
        deliverResults();
        EXPECT_THAT(heard(), ElementsAre("loadMusicFail")) << source;
        EXPECT_EQ(music.state(), State::Stopped);
    }
    music.play(address + "/story");
    deliverResults();
    EXPECT_THAT(heard(), ElementsAre("loadMusicSuccess"));
    music.seek(8000);
    EXPECT_NEAR(Tone::hertzOf(listen(1)), 440, 3);
    EXPECT_TRUE(std::filesystem::is_empty(hostCacheFolder()));
}

TEST_F(DesktopHostTest, VideoPicturesFollowThePosition) {
    const auto video = Video::open(put("film", fixture(kVideo)));
    const auto colour = [&]() -> std::string {
        const auto picture = video->takePicture();
        return picture.isEmpty()                ? "none"
               : picture.getPixel(5, 5).r > 200 ? "red"
               : picture.getPixel(5, 5).b > 200 ? "blue"
                                                : "?";
    };
    EXPECT_EQ(colour(), "red");
    EXPECT_EQ(colour(), "none");
    for (const auto& [seconds, expected] : {std::pair(1.05, "blue"), {0.95, "red"}, {99, "blue"}, {0, "red"}}) {
        video->seek(seconds);
        EXPECT_EQ(colour(), expected) << seconds;
    }
}

class VideoPlayerTest : public DesktopHostTest {
protected:
    VideoPlayerTest() {
        stage->setContentSize({800, 600});
        Host::get().setVideoStage(stage);
    }

    MediaPlayer& player = Host::get().videoPlayer();
    Node* stage = scene->add(Node::create());
};

TEST_F(VideoPlayerTest, PlaysWithSoundAndWaitsInTheBackground) {
    int reported = 0;
    HostListener::get().nativeGetCurrentPos = [&](int milliseconds) { reported = milliseconds; };
    player.play(put("film.mp4", fixture(kVideo)));
    director->advance(0.5f);
    EXPECT_THAT(heard(), ElementsAre("loadVideoSuccess"));
    EXPECT_NEAR(reported, 500, 120);
    EXPECT_NEAR(stage->getChildren().at(0)->getBoundingBox().size.width, 800, 1);
    player.seek(500);
    EXPECT_NEAR(Tone::hertzOf(listen(0.2)), 440, 10);

    director->stopAnimation();
    director->advance(10);
    EXPECT_EQ(Tone::peakOf(listen(0.1)), 0);
    director->startAnimation();
    director->step();
    EXPECT_NEAR(player.position(), 800, 60);

    director->advance(1.5f);
    EXPECT_EQ(player.state(), State::Finished);
    EXPECT_EQ(reported, player.duration());
}

TEST_F(VideoPlayerTest, StandsUprightAndEndsWithItsStage) {
    player.play(put("broken.mp4", fixture(kVideo).substr(0, 2000)));
    director->step();
    player.play(put("upright.mp4", fixture("tests/host/files/upright-silent.mp4")));
    director->step();
    EXPECT_THAT(heard(), ElementsAre("loadVideoFail", "loadVideoSuccess"));
    const Size shown = stage->getChildren().at(0)->getBoundingBox().size;
    EXPECT_NEAR(shown.width, 300, 1);
    EXPECT_NEAR(shown.height, 600, 1);

    stage->removeFromParent();
    director->step();
    EXPECT_EQ(player.state(), State::Stopped);
}

TEST_F(DesktopHostTest, TheScanFindsPlayableMediaOutsideHiddenFolders) {
    const auto song = put("Music/deep/Song.MP3", Tone::wav(440, 3));
    const auto film = put("Videos/film.mp4", fixture(kVideo));
    put("Music/broken.mp3", "words");
    put("Music/other.wav", Tone::wav(440, 1));
    put(".cache/hidden.mp3", Tone::wav(440, 1));
    Host::get().scanMediaFiles();
    Host::get().scanMediaFiles();
    deliverResults();
    EXPECT_THAT(heard(), ElementsAre("getAudioFile " + song + " 3000",
                                     testing::StartsWith("getVideoFile " + film + " 2"), "getFileFinish"));
}

}  // namespace
