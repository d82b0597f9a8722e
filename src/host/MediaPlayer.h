// The controls that the host's music service and its video player share. Times are milliseconds.
#pragma once

#include <string>

class MediaPlayer {
public:
    enum class State {
        Stopped,  // Nothing is loaded: at first, after `stop`, after a failed load and when the sleep timer has run
                  // out.
        Loading,
        Playing,
        Paused,
        Finished,  // It has played to its end.
    };

    virtual ~MediaPlayer() = default;

    // `source` is a file's full path or an http(s) address. It replaces what was playing and starts as soon as it is
    // loaded. Exactly one callback tells how the loading went, never inside this call, unless `stop` or another `play`
    // comes first.
    virtual void play(const std::string& /*source*/) {}
    virtual void pause() {}
    // Finished media start over.
    virtual void resume() {}
    virtual void stop() {}
    // Finished media are paused at the new position.
    virtual void seek(int /*milliseconds*/) {}
    // From 0 to 1. It holds for later media too.
    virtual void setVolume(float /*volume*/) {}

    virtual State state() { return State::Stopped; }
    virtual int position() { return 0; }
    virtual int duration() { return 0; }
};
