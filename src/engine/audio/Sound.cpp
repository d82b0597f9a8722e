/*
 * Plays one source and registers itself with the mixer for as long as it lives. The public
 * controls take the mixer's lock, since the device's thread reads the same fields. `runsAt`,
 * `addTo` and `skip` are called by the mixer with that lock held and must not take it again.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace {

[[nodiscard]] auto lockMixer() {
    return Mixer::get().lock();
}

}  // namespace

std::unique_ptr<Sound> Sound::stream(const std::string& path) {
    auto source = makeFileSource(path);
    return source ? std::make_unique<Sound>(std::move(source)) : nullptr;
}

// `duration_` reads the member, as the parameter is empty after the move, so `source_` has to be
// initialised first.
Sound::Sound(std::unique_ptr<SoundSource> source) : source_(std::move(source)), duration_(source_->duration()) {
    Mixer::get().add(this);
}

Sound::~Sound() {
    Mixer::get().remove(this);
}

void Sound::play() {
    const auto lock = lockMixer();
    // An ended sound needs a `seek` before it can play again.
    playing_ = !ended_;
}

void Sound::pause() {
    const auto lock = lockMixer();
    playing_ = false;
}

void Sound::seek(double seconds) {
    const auto lock = lockMixer();
    position_ = std::clamp(seconds, 0.0, duration_);
    source_->seek(position_);
    ended_ = false;
}

void Sound::pauseAt(double clock) {
    const auto lock = lockMixer();
    pauseAt_ = clock;
}

void Sound::setLooping(bool looping) {
    const auto lock = lockMixer();
    looping_ = looping;
}

void Sound::setVolume(float volume) {
    const auto lock = lockMixer();
    volume_ = volume;
}

void Sound::setPan(float pan) {
    const auto lock = lockMixer();
    pan_ = std::clamp(pan, -1.0f, 1.0f);
}

bool Sound::isPlaying() const {
    const auto lock = lockMixer();
    return playing_;
}

bool Sound::hasEnded() const {
    const auto lock = lockMixer();
    return ended_;
}

double Sound::position() const {
    const auto lock = lockMixer();
    return std::min(position_, duration_);
}

bool Sound::runsAt(double clock) {
    if (clock >= pauseAt_) {
        // Cleared so that a later `play` is not paused at once.
        pauseAt_ = kNever;
        playing_ = false;
    }
    return playing_;
}

void Sound::addTo(std::span<float> output, std::span<float> scratch) {
    std::size_t count = source_->read(scratch);
    position_ += SoundSource::secondsOf(count);
    // A sound shorter than the buffer may start over several times to fill it.
    while (looping_ && count < scratch.size()) {
        source_->seek(0);
        const auto more = source_->read(scratch.subspan(count));
        // An empty source would keep this loop going forever.
        if (more == 0) break;
        position_ = SoundSource::secondsOf(more);
        count += more;
    }
    ended_ = count < scratch.size();
    playing_ = !ended_;

    // Panning only turns the far side down: 0.5 gives half on the left and full volume on the
    // right.
    const float gains[] = {volume_ * std::min(1.0f, 1 - pan_), volume_ * std::min(1.0f, 1 + pan_)};
    for (std::size_t index = 0; index < count; ++index)
        output[index] += scratch[index] * gains[index % SoundSource::kChannels];
}

void Sound::skip(double seconds) {
    position_ += seconds;
    // 1 s on from 2.5 s in a 3 s loop is 0.5 s. A length of 0 has no remainder, so such a sound
    // ends instead.
    if (looping_ && duration_ > 0) position_ = std::fmod(position_, duration_);
    ended_ = position_ >= duration_;
    playing_ = !ended_;
}
