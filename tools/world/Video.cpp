/*
 * Turns slides into an MP4 with an H.264 picture stream and a mono AAC stream. A Track joins an
 * encoder to its stream, and both tracks must exist before the header is written. Slides are
 * painted onto one canvas that lasts the whole run, converted to YUV and encoded, while their
 * samples are collected; the joined sound is encoded once the pictures are done. Both tracks must
 * be ended before the trailer. A negative FFmpeg result passed to check throws and stops the run.
 */
#include "world/Video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "assets/drawing/Raster.h"
#include "assets/sound/Instrument.h"

namespace world {
namespace {

using namespace assets;

constexpr int kFramesPerSecond = 10;
constexpr int kFadeFrames = 4;
constexpr int kSoundBitRate = 64'000;

template <auto release>
struct Frees {
    void operator()(auto* handle) const { release(&handle); }
};
using Frame = std::unique_ptr<AVFrame, Frees<av_frame_free>>;
using Surface = std::unique_ptr<cairo_surface_t, Releases<cairo_surface_destroy>>;

void check(int result) {
    if (result < 0) throw std::runtime_error("FFmpeg failed with " + std::to_string(result));
}

// One stream of the file, and its encoder.
class Track {
public:
    // setUp must fill in the encoder before it is opened. The stream's parameters are copied
    // afterwards, since opening produces the global header that they carry.
    template <class Setup>
    Track(AVFormatContext& file, AVCodecID codec, Setup setUp)
        : file_(file),
          encoder_(avcodec_alloc_context3(avcodec_find_encoder(codec))),
          stream_(avformat_new_stream(&file, nullptr)) {
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        setUp(*encoder_);
        check(avcodec_open2(encoder_.get(), nullptr, nullptr));
        check(avcodec_parameters_from_context(stream_->codecpar, encoder_.get()));
        stream_->time_base = encoder_->time_base;
    }

    Frame newFrame(std::int64_t time) const {
        Frame frame(av_frame_alloc());
        frame->pts = time;
        frame->format = encoder_->codec_type == AVMEDIA_TYPE_VIDEO ? int(encoder_->pix_fmt) : int(encoder_->sample_fmt);
        frame->width = encoder_->width;
        frame->height = encoder_->height;
        // Zero for pictures, just as width and height are for sound; av_frame_get_buffer tells
        // from these which kind of buffer to allocate.
        frame->nb_samples = encoder_->frame_size;
        frame->ch_layout = encoder_->ch_layout;
        check(av_frame_get_buffer(frame.get(), 0));
        return frame;
    }

    // Null ends the stream.
    void write(const AVFrame* frame) {
        check(avcodec_send_frame(encoder_.get(), frame));
        const std::unique_ptr<AVPacket, Frees<av_packet_free>> packet(av_packet_alloc());
        while (avcodec_receive_packet(encoder_.get(), packet.get()) == 0) {
            // Counted in encoder ticks, hence before the rescaling: for pictures, 1 is a tenth of
            // a second.
            if (packet->duration == 0) packet->duration = 1;
            // Writing the header may have changed the stream's time base. If it became 1/10240,
            // picture 3 moves from 3 to 3072.
            av_packet_rescale_ts(packet.get(), encoder_->time_base, stream_->time_base);
            packet->stream_index = stream_->index;
            check(av_interleaved_write_frame(&file_, packet.get()));
        }
    }

private:
    AVFormatContext& file_;
    std::unique_ptr<AVCodecContext, Frees<avcodec_free_context>> encoder_;
    AVStream* stream_;
};

Surface load(const Path& png) {
    Surface surface(cairo_image_surface_create_from_png(png.c_str()));
    // Cairo returns a surface even when reading fails, and only its status tells.
    if (cairo_surface_status(surface.get())) throw std::runtime_error("cannot read " + png.string());
    return surface;
}

// The size stays; only the layout changes, from Cairo's 32-bit pixels to planar YUV with colour at
// half the width and height, which is why sizes must be even.
void convert(cairo_surface_t* canvas, AVFrame& frame) {
    const std::unique_ptr<SwsContext, Releases<sws_freeContext>> converter(
        sws_getContext(frame.width, frame.height, AV_PIX_FMT_RGB32, frame.width, frame.height, AV_PIX_FMT_YUV420P,
                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    cairo_surface_flush(canvas);
    const std::uint8_t* pixels[AV_NUM_DATA_POINTERS] = {cairo_image_surface_get_data(canvas)};
    const int strides[AV_NUM_DATA_POINTERS] = {cairo_image_surface_get_stride(canvas)};
    check(sws_scale(converter.get(), pixels, strides, 0, frame.height, frame.data, frame.linesize));
}

// Each slide fades in over the one before.
void showSlide(const Slide& slide, cairo_surface_t* canvas, Track& track, std::int64_t& time) {
    const auto picture = load(slide.picture);
    const Pen pen(cairo_create(canvas));
    cairo_set_source_surface(pen.get(), picture.get(), 0, 0);
    Frame frame;
    for (size_t index = 0; index < slide.sound.size() * kFramesPerSecond / kSampleRate; ++index) {
        if (index < kFadeFrames) {
            // The alphas 1/4, 1/3, 1/2 and 1 make an even fade: the earlier picture keeps 3/4,
            // 1/2, 1/4 and then nothing. The canvas is left holding this slide for the next one to
            // cover.
            cairo_paint_with_alpha(pen.get(), 1.0 / (kFadeFrames - index));
            frame = track.newFrame(time);
            convert(canvas, *frame);
        }
        // While fading, each picture has its own buffer, as the encoder may still refer to the
        // last one. Afterwards the same pixels go in again with a later time.
        frame->pts = time++;
        track.write(frame.get());
    }
}

void playSound(const std::vector<float>& sound, Track& track) {
    for (size_t start = 0; start < sound.size();) {
        const auto frame = track.newFrame(static_cast<std::int64_t>(start));
        // Only the last frame may be short: at 1024 samples a frame, 2500 become 1024, 1024 and
        // 452.
        frame->nb_samples = static_cast<int>(std::min<size_t>(frame->nb_samples, sound.size() - start));
        std::copy_n(&sound[start], frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
        track.write(frame.get());
        start += frame->nb_samples;
    }
}

void closeFile(AVFormatContext* file) {
    // The context holds the output handle, so this comes first. If the file was never opened the
    // handle is null, which avio_closep accepts.
    avio_closep(&file->pb);
    avformat_free_context(file);
}

}  // namespace

void writeVideo(const std::vector<Slide>& slides, const Path& path) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* created = nullptr;
    check(avformat_alloc_output_context2(&created, nullptr, "mp4", path.c_str()));
    const std::unique_ptr<AVFormatContext, Releases<closeFile>> file(created);
    // The index goes to the front, so that it plays while it loads. The sound is written after all the pictures, and
    // the two are interleaved however far apart that puts them.
    check(av_opt_set(file->priv_data, "movflags", "faststart", 0));
    file->max_interleave_delta = 0;

    // The first picture sets the video's size and lies under the first slide, whose fade therefore
    // shows no change. An empty list throws here, before the output is opened.
    const auto canvas = load(slides.at(0).picture);
    Track pictures(*file, AV_CODEC_ID_H264, [&](AVCodecContext& encoder) {
        encoder.width = cairo_image_surface_get_width(canvas.get());
        encoder.height = cairo_image_surface_get_height(canvas.get());
        encoder.pix_fmt = AV_PIX_FMT_YUV420P;
        encoder.time_base = {1, kFramesPerSecond};
        encoder.gop_size = 5 * kFramesPerSecond;
        encoder.max_b_frames = 0;
        av_opt_set(encoder.priv_data, "preset", "veryfast", 0);
    });
    Track voice(*file, AV_CODEC_ID_AAC, [](AVCodecContext& encoder) {
        encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder.sample_rate = kSampleRate;
        encoder.time_base = {1, kSampleRate};
        encoder.bit_rate = kSoundBitRate;
        av_channel_layout_default(&encoder.ch_layout, 1);
        av_opt_set(encoder.priv_data, "aac_coder", "fast", 0);
    });
    check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    check(avformat_write_header(file.get(), nullptr));

    std::vector<float> sound;
    // The time counts frames across all slides, because timestamps must keep rising within the
    // stream.
    for (std::int64_t time = 0; const Slide& slide : slides) {
        showSlide(slide, canvas.get(), pictures, time);
        // Joined before encoding, so that a sound frame can span two slides.
        sound.insert(sound.end(), slide.sound.begin(), slide.sound.end());
    }
    pictures.write(nullptr);
    playSound(sound, voice);
    voice.write(nullptr);
    check(av_write_trailer(file.get()));
}

}  // namespace world
