// A player that is a Java class with static methods: the music service or the video helper.
#pragma once

#include "host/MediaPlayer.h"
#include "host/jni/Java.h"

class JniPlayer : public MediaPlayer {
public:
    explicit JniPlayer(const char* className) : class_(className) {}

    void play(const std::string& source) override {
        Java::callStatic({class_, "play", "(Ljava/lang/String;)V"}, {source});
    }
    void pause() override { Java::callStatic({class_, "pause"}); }
    void resume() override { Java::callStatic({class_, "resume"}); }
    void stop() override { Java::callStatic({class_, "stop"}); }
    void seek(int milliseconds) override { Java::callStatic({class_, "seek", "(I)V"}, {milliseconds}); }
    void setVolume(float volume) override { Java::callStatic({class_, "setVolume", "(F)V"}, {volume}); }

    // Java numbers the states in the order of `State`.
    State state() override { return static_cast<State>(ask("getState")); }
    int position() override { return ask("getCurrentPosition"); }
    int duration() override { return ask("getDuration"); }

private:
    int ask(const char* name) const { return Java::callStaticInt({class_, name, "()I"}).value_or(0); }

    const char* class_;
};
