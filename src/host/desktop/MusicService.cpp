#include "host/desktop/MusicService.h"

#include "engine/audio/Mixer.h"
#include "host/HostListener.h"

void MusicService::play(const std::string& source) {
    // A timer that ran out earlier does not concern this narration.
    checkBedtime();
    DesktopPlayer::play(source);
}

void MusicService::startSleepTimer(int seconds) {
    setBedtime(Mixer::get().clock() + seconds);
}

void MusicService::cancelSleepTimer() {
    setBedtime(Sound::kNever);
}

void MusicService::setBedtime(double clock) {
    checkBedtime();
    bedtime_ = clock;
    if (sound_) sound_->pauseAt(bedtime_);
}

// The mixer has silenced the sound on time; this only tidies up after it.
void MusicService::checkBedtime() {
    if (Mixer::get().clock() < bedtime_) return;
    bedtime_ = Sound::kNever;
    close();
}

bool MusicService::open(const std::string& path) {
    sound_ = Sound::stream(path);
    if (sound_) sound_->pauseAt(bedtime_);
    return sound_ != nullptr;
}

Playback* MusicService::playback() {
    if (sound_) checkBedtime();
    return sound_.get();
}

void MusicService::reportLoading(bool succeeded) {
    (succeeded ? HostListener::get().loadMusicSuccess : HostListener::get().loadMusicFail)();
}
