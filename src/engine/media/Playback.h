// The controls of a sound or a video that is open. Times are seconds.
#pragma once

class Playback {
public:
    // What has ended plays again only after a seek.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;
    virtual void setVolume(float volume) = 0;

    virtual bool isPlaying() const = 0;
    virtual bool hasEnded() const = 0;
    virtual double position() const = 0;
    virtual double duration() const = 0;

protected:
    ~Playback() = default;
};
