// Plays long narrations. It runs on the mixer's clock, so it and its sleep timer go on in the background.
#pragma once

#include "engine/audio/Sound.h"
#include "host/desktop/DesktopPlayer.h"

class MusicService : public DesktopPlayer {
public:
    MusicService() : DesktopPlayer("narration") {}

    void play(const std::string& source) override;
    void startSleepTimer(int seconds);
    void cancelSleepTimer();

private:
    bool open(const std::string& path) override;
    void close() override { sound_.reset(); }
    Playback* playback() override;
    void reportLoading(bool succeeded) override;

    void setBedtime(double clock);
    void checkBedtime();

    std::unique_ptr<Sound> sound_;
    double bedtime_ = Sound::kNever;
};
