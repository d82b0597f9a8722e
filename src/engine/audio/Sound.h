// One sound in the mixer. It starts paused and falls silent with the object.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/media/Playback.h"

class Sound final : public Playback {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Null when the file cannot be played.
    static std::unique_ptr<Sound> stream(const std::string& path);

    explicit Sound(std::unique_ptr<SoundSource> source);
    ~Sound();

    void play() override;
    void pause() override;
    void seek(double seconds) override;
    // Pauses when the mixer's clock gets there, even while the main thread is asleep.
    void pauseAt(double clock);
    void setLooping(bool looping);
    void setVolume(float volume) override;
    void setPan(float pan);

    bool isPlaying() const override;
    bool hasEnded() const override;
    double position() const override;
    double duration() const override { return duration_; }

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
