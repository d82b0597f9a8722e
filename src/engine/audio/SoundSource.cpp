/*
 * Supplies sounds as interleaved stereo floats, either decoded from a file while they are read or
 * copied out of a buffer in memory. The file kind pulls one frame at a time from its track,
 * converts it to the common rate and layout, and hands it out in pieces through a cursor. Pitch
 * comes from that conversion, so file time is output time multiplied by the pitch. Draining a file
 * source yields a buffer that memory sources can replay.
 */
#include "engine/audio/SoundSource.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/media/TrackDecoder.h"

namespace {

// Bounds of the pitch factor. The lower one also keeps the divisions by pitch away from zero.
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;
// An MP3 frame leans on the ones before it, so decoding starts a little early.
constexpr double kSeekLeadSeconds = 0.2;

class FileSource : public SoundSource {
public:
    FileSource(std::unique_ptr<TrackDecoder> track, float pitch) : track_(std::move(track)), pitch_(pitch) {}
    ~FileSource() override { swr_free(&resampler_); }

    std::size_t read(std::span<float> samples) override {
        std::size_t written = 0;
        // A decoded frame can leave nothing to hand out, when it lies wholly before a seek target
        // or the resampler holds it back, so the loop decodes again until decoding itself fails.
        while (written < samples.size() && (taken_ < decoded_.size() || decodeMore())) {
            const auto count = std::min(samples.size() - written, decoded_.size() - taken_);
            std::copy_n(decoded_.begin() + taken_, count, samples.begin() + written);
            taken_ += count;
            written += count;
        }
        return written;
    }

    void seek(double seconds) override {
        track_->seek(seconds * pitch_ - kSeekLeadSeconds);
        skipUntil_ = seconds * pitch_;
        // What was decoded at the old place counts as used up, and dropping the resampler discards
        // the samples it still buffers. The next frame builds a new one.
        taken_ = decoded_.size();
        swr_free(&resampler_);
    }

    double duration() const override { return track_->duration() / pitch_; }

private:
    struct Format {
        int rate = 0;
        int channels = 0;
        int encoding = 0;

        bool operator==(const Format&) const = default;
    };

    // A file may change its format from one frame to the next.
    bool adaptTo(const AVFrame& frame) {
        const Format format{frame.sample_rate, frame.ch_layout.nb_channels, frame.format};
        if (resampler_ && format == format_) return true;
        format_ = format;
        AVChannelLayout from, to;
        av_channel_layout_default(&from, format.channels);
        av_channel_layout_default(&to, kChannels);
        // The input rate is overstated by the pitch: at pitch 2, a 44100 Hz file is declared as
        // 88200 Hz, so half as many frames come out and it sounds an octave higher.
        if (swr_alloc_set_opts2(&resampler_, &to, AV_SAMPLE_FMT_FLT, kRate, &from, AVSampleFormat(format.encoding),
                                static_cast<int>(format.rate * pitch_), 0, nullptr) < 0)
            return false;
        // A mono voice goes to both sides at its full level.
        constexpr double kBothSides[] = {1, 1};
        // The matrix only takes effect if it is set before swr_init.
        if (format.channels == 1) swr_set_matrix(resampler_, kBothSides, 1);
        if (swr_init(resampler_) < 0) swr_free(&resampler_);
        return resampler_ != nullptr;
    }

    bool decodeMore() {
        const AVFrame* frame = track_->nextFrame();
        if (!frame || !adaptTo(*frame)) return false;
        const int room = std::max(swr_get_out_samples(resampler_, frame->nb_samples), 1);
        decoded_.resize(static_cast<std::size_t>(room) * kChannels);
        auto* output = reinterpret_cast<std::uint8_t*>(decoded_.data());
        const int frames = swr_convert(resampler_, &output, room,
                                       const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        // A failed conversion is negative and leaves an empty buffer, so reading goes on with the
        // next frame.
        decoded_.resize(static_cast<std::size_t>(std::max(frames, 0)) * kChannels);
        // The distance to the target is in file time, hence the division. A frame that starts 1/64
        // s early at pitch 2 skips 344 output frames, which is 688 samples; a frame shorter than
        // that is dropped whole.
        taken_ = std::min(decoded_.size(), samplesOf(std::max(0.0, skipUntil_ - track_->frameTime()) / pitch_));
        if (taken_ < decoded_.size()) skipUntil_ = 0;
        return true;
    }

    std::unique_ptr<TrackDecoder> track_;
    float pitch_;
    SwrContext* resampler_ = nullptr;
    Format format_;
    std::vector<float> decoded_;
    std::size_t taken_ = 0;
    double skipUntil_ = 0;
};

// The buffer is shared and the cursor is not, so several sources can play one buffer
// independently.
class MemorySource : public SoundSource {
public:
    explicit MemorySource(SharedSamples samples) : samples_(std::move(samples)) {}

    std::size_t read(std::span<float> samples) override {
        const auto count = std::min(samples.size(), samples_->size() - taken_);
        std::copy_n(samples_->begin() + taken_, count, samples.begin());
        taken_ += count;
        return count;
    }

    // Clamped to the end, because `read` subtracts the cursor from the size and would wrap around
    // beyond it.
    void seek(double seconds) override { taken_ = std::min(samplesOf(seconds), samples_->size()); }
    double duration() const override { return secondsOf(samples_->size()); }

private:
    SharedSamples samples_;
    std::size_t taken_ = 0;
};

}  // namespace

std::unique_ptr<SoundSource> makeFileSource(const std::string& path, float pitch) {
    if (auto track = TrackDecoder::open(path, TrackDecoder::Kind::Sound))
        return std::make_unique<FileSource>(std::move(track), std::clamp(pitch, kLowestPitch, kHighestPitch));
    Log::error("cannot play the sound {}", path);
    return nullptr;
}

std::unique_ptr<SoundSource> makeMemorySource(SharedSamples samples) {
    return std::make_unique<MemorySource>(std::move(samples));
}

SharedSamples decodeWhole(const std::string& path, float pitch) {
    const auto source = makeFileSource(path, pitch);
    if (!source) return nullptr;
    std::vector<float> samples;
    std::vector<float> block(SoundSource::samplesOf(0.25));
    while (const auto count = source->read(block)) samples.insert(samples.end(), block.begin(), block.begin() + count);
    return std::make_shared<const std::vector<float>>(std::move(samples));
}
