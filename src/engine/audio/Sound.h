// One sound in the mixer. It starts paused and falls silent with the object.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/audio/SoundSource.h"

class Sound {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Null when the file cannot be played.
    static std::unique_ptr<Sound> stream(const std::string& path);

    explicit Sound(std::unique_ptr<SoundSource> source);
    ~Sound();

    // A sound that has ended plays again only after a seek.
    void play();
    void pause();
    void seek(double seconds);
    // Pauses when the mixer's clock gets there, even while the main thread is asleep.
    void pauseAt(double clock);
    void setLooping(bool looping);
    void setVolume(float volume);
    void setPan(float pan);

    bool isPlaying() const;
    bool hasEnded() const;
    double position() const;
    double duration() const { return duration_; }

private:
    friend class Mixer;

    bool runsAt(double clock);
    void addTo(std::span<float> output, std::span<float> scratch);
    void skip(double seconds);

    std::unique_ptr<SoundSource> source_;
    const double duration_;
    double position_ = 0;
    double pauseAt_ = kNever;
    float volume_ = 1;
    float pan_ = 0;
    bool playing_ = false;
    bool ended_ = false;
    bool looping_ = false;
};
