/*
 * Opens one track of a media file through FFmpeg and hands out its decoded frames in turn. open
 * builds the chain of file, stream, decoder, packet and frame, and gives up with null at the first
 * link that fails. nextFrame then pulls packets from the file and pushes them into the decoder
 * until a frame comes out. That one frame is reused, and frameTime reads its time from it, so it
 * describes the latest call of nextFrame.
 */
#include "engine/media/TrackDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <algorithm>
#include <cmath>

namespace {

// Media come from other users, so playlists, which name further files and addresses, are not among these.
constexpr const char* kFormats = "mp3,wav,ogg,flac,aac,mov";
constexpr int kPictureThreads = 2;

// A stream may begin at a timestamp other than zero, or name none, which counts as zero.
std::int64_t startOf(const AVStream& stream) {
    return stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
}

}  // namespace

std::unique_ptr<TrackDecoder> TrackDecoder::open(const std::string& path, Kind kind) {
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<TrackDecoder> track(new TrackDecoder);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The file: prefix keeps a path with a colon in it from being read as a protocol. Opening
    // takes the options it knows out of the dictionary and leaves the rest, so the dictionary is
    // freed either way.
    const int opened = avformat_open_input(&track->file_, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0 || avformat_find_stream_info(track->file_, nullptr) < 0) return nullptr;

    const AVCodec* codec = nullptr;
    const auto type = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    const int index = av_find_best_stream(track->file_, type, -1, -1, &codec, 0);
    if (index < 0) return nullptr;
    track->stream_ = track->file_->streams[index];
    // The demuxer may drop the packets of the other streams early, which saves reading them.
    // nextFrame still compares the index of each packet.
    for (unsigned other = 0; other < track->file_->nb_streams; ++other)
        if (track->file_->streams[other] != track->stream_) track->file_->streams[other]->discard = AVDISCARD_ALL;

    track->codec_ = avcodec_alloc_context3(codec);
    if (avcodec_parameters_to_context(track->codec_, track->stream_->codecpar) < 0) return nullptr;
    // Tells the decoder the unit of the packet timestamps.
    track->codec_->pkt_timebase = track->stream_->time_base;
    if (kind == Kind::Picture) track->codec_->thread_count = kPictureThreads;
    if (avcodec_open2(track->codec_, codec, nullptr) < 0) return nullptr;
    track->packet_ = av_packet_alloc();
    track->frame_ = av_frame_alloc();
    return track;
}

// Also runs when open gives up half way; the FFmpeg calls here accept members that are still null.
TrackDecoder::~TrackDecoder() {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&file_);
}

const AVFrame* TrackDecoder::nextFrame() {
    for (;;) {
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0) return frame_;
        if (received == AVERROR_EOF) return nullptr;
        if (av_read_frame(file_, packet_) < 0) {
            // The empty packet brings out the frames that the decoder still holds.
            if (avcodec_send_packet(codec_, nullptr) < 0) return nullptr;
            continue;
        }
        // The result is ignored on purpose: a packet that the decoder refuses is passed over, and
        // the loop reads the next one.
        if (packet_->stream_index == stream_->index) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

// For example, with a time base of 1/90000 and a start of 3000, the timestamp 93000 gives 1
// second. A frame without a timestamp counts as 0.
double TrackDecoder::frameTime() const {
    if (frame_->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    return (double(frame_->best_effort_timestamp) - double(startOf(*stream_))) * av_q2d(stream_->time_base);
}

void TrackDecoder::seek(double seconds) {
    const auto time = static_cast<std::int64_t>(std::max(seconds, 0.0) / av_q2d(stream_->time_base));
    av_seek_frame(file_, stream_->index, time, AVSEEK_FLAG_BACKWARD);
    // Drops what the decoder holds from before the jump, and lets it take packets again after it
    // has reached the end.
    avcodec_flush_buffers(codec_);
}

double TrackDecoder::duration() const {
    return file_->duration > 0 ? double(file_->duration) / AV_TIME_BASE : 0;
}

// FFmpeg gives the angle counterclockwise, hence the minus sign. It answers NaN for a matrix that
// cannot be turned into an angle, and that becomes 0.
float TrackDecoder::rotation() const {
    const auto* matrix = av_stream_get_side_data(stream_, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    const double degrees = matrix ? av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix)) : 0;
    return std::isfinite(degrees) ? static_cast<float>(-degrees) : 0;
}
