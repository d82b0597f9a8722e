/*
 * Plays a video by keeping a position in seconds and one decoded frame ahead of it. step moves the
 * position and lets the sound correct it; takePicture then decodes up to that position and
 * converts the last frame that is due to RGBA. upcoming_ points into the decoder and changes with
 * its next call, while due_ holds its own reference to the frame to be shown. A seek moves the
 * sound and the pictures and asks for a new picture, even while paused.
 */
#include "engine/media/Video.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/media/TrackDecoder.h"

namespace {

constexpr double kLongestSide = 1920;
constexpr double kMaxDriftSeconds = 0.1;
// When the steps stop, as they do in the background, the sound runs on for no longer than this.
constexpr double kSoundLeadSeconds = 0.3;
// The scaler writes whole groups of pixels.
constexpr int kWidthStep = 16;

}  // namespace

std::unique_ptr<Video> Video::open(const std::string& path) {
    auto pictures = TrackDecoder::open(path, TrackDecoder::Kind::Picture);
    std::unique_ptr<Video> video(pictures ? new Video(std::move(pictures)) : nullptr);
    if (!video || !video->upcoming_) {
        Log::error("cannot play the video {}", path);
        return nullptr;
    }
    // Opened only to learn whether there is a sound track, and dropped at once. Without one sound_
    // stays null, and the position follows the steps alone.
    if (TrackDecoder::open(path, TrackDecoder::Kind::Sound)) video->sound_ = Sound::stream(path);
    return video;
}

// The first frame is read here, so pictures_ must stay declared before upcoming_.
Video::Video(std::unique_ptr<TrackDecoder> pictures)
    : pictures_(std::move(pictures)), upcoming_(pictures_->nextFrame()), due_(av_frame_alloc()) {}

Video::~Video() {
    sws_freeContext(scaler_);
    av_frame_free(&due_);
}

void Video::pause() {
    playing_ = false;
    if (sound_) sound_->pause();
}

void Video::seek(double seconds) {
    position_ = std::clamp(seconds, 0.0, duration());
    if (sound_) sound_->seek(position_);
    pictures_->seek(position_);
    upcoming_ = pictures_->nextFrame();
    needsPicture_ = true;
}

void Video::setVolume(float volume) {
    if (sound_) sound_->setVolume(volume);
}

double Video::duration() const {
    return pictures_->duration();
}

float Video::rotation() const {
    return pictures_->rotation();
}

void Video::step(float seconds) {
    if (!playing_) return;
    position_ += seconds;
    if (sound_ && !sound_->hasEnded()) {
        // Each step pushes the stopping point further ahead, so the sound goes on without a gap
        // while steps keep coming.
        sound_->pauseAt(Mixer::get().clock() + kSoundLeadSeconds);
        sound_->play();
        // The sound leads once the two are too far apart. At position 5.00, a sound at 5.06
        // changes nothing, while one at 5.25 moves the position to 5.25.
        if (std::abs(sound_->position() - position_) > kMaxDriftSeconds) position_ = sound_->position();
    }
    position_ = std::min(position_, duration());
    if (hasEnded()) pause();
}

Image Video::takePicture() {
    bool isNew = false;
    // The first frame after opening or a seek is taken even if it is due later. Then the loop
    // skips ahead: after a seek to 5.0 that lands on a frame at 4.0, it decodes all up to 5.0 and
    // keeps the last.
    while (upcoming_ && (std::exchange(needsPicture_, false) || pictures_->frameTime() <= position_)) {
        av_frame_unref(due_);
        // The reference must be taken before nextFrame, which reuses the frame behind upcoming_.
        isNew = av_frame_ref(due_, upcoming_) == 0;
        upcoming_ = pictures_->nextFrame();
    }
    if (!isNew) return {};

    const double aspect = due_->sample_aspect_ratio.num > 0 ? av_q2d(due_->sample_aspect_ratio) : 1;
    // Pixels that are not square are evened out by the width. A frame of 3840 by 2160 with square
    // pixels gets the scale 0.5 and becomes 1920 by 1080.
    const double scale = std::min(1.0, kLongestSide / std::max<double>(due_->width * aspect, due_->height));
    const int width = std::max(1, int(std::lround(due_->width * aspect * scale / kWidthStep))) * kWidthStep;
    const int height = std::max(1, int(std::lround(due_->height * width / (due_->width * aspect))));
    // The width is at least 16, which can blow up a very narrow frame: 2 by 1000 would become 16
    // by 8000, and gives no picture.
    if (height > kLongestSide * 2) return {};
    // Keeps the scaler while sizes and format stay the same, and otherwise frees it and makes
    // another.
    scaler_ = sws_getCachedContext(scaler_, due_->width, due_->height, AVPixelFormat(due_->format), width, height,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return {};
    Image picture(width, height);
    std::uint8_t* const planes[4] = {picture.row(0)};
    const int strides[4] = {width * Image::kBytesPerPixel};
    sws_scale(scaler_, due_->data, due_->linesize, 0, due_->height, planes, strides);
    return picture;
}
