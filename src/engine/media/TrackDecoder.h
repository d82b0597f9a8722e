// Decodes the sound or the picture track of a media file, frame by frame. The content tells the format, not the name.
#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

class TrackDecoder {
public:
    enum class Kind { Sound, Picture };

    // Null when the file has no such track that can be decoded.
    static std::unique_ptr<TrackDecoder> open(const std::string& path, Kind kind);
    ~TrackDecoder();

    // Null at the end. The frame is valid until the next call. Damaged frames are skipped.
    const AVFrame* nextFrame();
    // When the latest frame is due, in seconds.
    double frameTime() const;
    // Goes to the last point at or before `seconds` from which the track can be decoded.
    void seek(double seconds);
    double duration() const;
    // How far the pictures must be turned clockwise, in degrees. Phones store upright videos on their side.
    float rotation() const;

private:
    TrackDecoder() = default;

    AVFormatContext* file_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
};
