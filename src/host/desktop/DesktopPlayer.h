// What the desktop's two players share: loading from a file or an address, and the controls of what was loaded.
#pragma once

#include <functional>
#include <memory>

#include "engine/media/Playback.h"
#include "engine/net/Downloader.h"
#include "host/MediaPlayer.h"

class DesktopPlayer : public MediaPlayer {
public:
    void play(const std::string& source) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(int milliseconds) override;
    void setVolume(float volume) override;

    State state() override;
    int position() override;
    int duration() override;

protected:
    // A download is kept under `cacheName` until it has been opened.
    explicit DesktopPlayer(std::string cacheName) : cacheName_(std::move(cacheName)) {}

    virtual bool open(const std::string& path) = 0;
    virtual void close() = 0;
    // Null while nothing is open.
    virtual Playback* playback() = 0;
    virtual void reportLoading(bool succeeded) = 0;

private:
    struct Loading {
        std::string source;
        bool startsPaused = false;
        std::unique_ptr<Downloader> downloader;
    };

    void download();
    void finishLoading(const std::string& path);

    std::string cacheName_;
    std::shared_ptr<Loading> loading_;
    float volume_ = 1;
};
