// A video file with its sound. It starts paused, and moves on only as its owner steps it.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/media/Playback.h"

class Sound;
class TrackDecoder;
struct AVFrame;
struct SwsContext;

class Video final : public Playback {
public:
    // Null, with a log line, for a file without pictures that can be decoded.
    static std::unique_ptr<Video> open(const std::string& path);
    ~Video();

    void play() override { playing_ = !hasEnded(); }
    void pause() override;
    void seek(double seconds) override;
    void setVolume(float volume) override;
    bool isPlaying() const override { return playing_; }
    bool hasEnded() const override { return position_ >= duration(); }
    double position() const override { return position_; }
    double duration() const override;

    void step(float seconds);
    // The picture for the current position, or an empty image when that has been taken already.
    Image takePicture();
    // Clockwise, in degrees.
    float rotation() const;

private:
    explicit Video(std::unique_ptr<TrackDecoder> pictures);

    std::unique_ptr<TrackDecoder> pictures_;
    std::unique_ptr<Sound> sound_;
    const AVFrame* upcoming_;
    AVFrame* due_;
    SwsContext* scaler_ = nullptr;
    double position_ = 0;
    bool playing_ = false;
    bool needsPicture_ = true;
};
