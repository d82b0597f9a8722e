/*
 * Takes a source through loading to playing. `play` sets up `loading_`, a local path or a finished
 * download leads to `finishLoading`, and that opens the media through the derived class, applies
 * what was asked for meanwhile and reports the result. `loading_` exists only while a load is
 * pending. The other controls act on whatever `playback()` gives and do nothing to media when it
 * is null.
 */
#include "host/desktop/DesktopPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/files/Files.h"
#include "host/desktop/UserFolders.h"

namespace {

// Rounds to the nearest millisecond: 0.0016 seconds give 2, where a plain cast would give 1.
int toMilliseconds(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000));
}

}  // namespace

void DesktopPlayer::play(const std::string& source) {
    stop();
    loading_ = std::make_shared<Loading>(Loading{source});
    if (source.starts_with("http://") || source.starts_with("https://")) return download();
    // Posting keeps the callback out of the call to `play`. The weak pointer belongs to this one
    // load: after `stop` or another `play` it has expired, so an old post can't finish a newer
    // load.
    MainThread::post([this, loading = std::weak_ptr(loading_)] {
        if (!loading.expired()) finishLoading(Files::fullPath(loading_->source));
    });
}

void DesktopPlayer::download() {
    auto& downloader = loading_->downloader = std::make_unique<Downloader>(Downloader::Settings{});
    downloader->onFileTaskSuccess = [this](const DownloadTask& task) { finishLoading(task.path); };
    downloader->onTaskError = [this](const DownloadTask& task, int, int, const std::string& error) {
        Log::info("cannot fetch {}: {}", task.url, error);
        loading_.reset();
        reportLoading(false);
    };
    downloader->createDownloadFileTask(loading_->source, hostCacheFolder() + cacheName_);
}

void DesktopPlayer::finishLoading(const std::string& path) {
    // With `loading_` emptied first, `state` no longer says `Loading` when the result is reported.
    // The local pointer keeps the source and the wish to start paused for the steps below.
    const auto loading = std::exchange(loading_, nullptr);
    const bool opened = !path.empty() && open(path);
    // An open file stays readable without its name.
    if (loading->downloader) Files::remove(path);
    if (opened) Audio::notePlayed(loading->source);
    if (auto* media = playback()) {
        // Newly opened media know nothing of earlier `setVolume` calls, so the kept volume is set
        // before they start to sound.
        media->setVolume(volume_);
        if (!loading->startsPaused) media->play();
    }
    reportLoading(opened);
}

// During a load this only notes the wish; the media are then opened but not started. `resume`
// takes the wish back.
void DesktopPlayer::pause() {
    if (loading_) loading_->startsPaused = true;
    if (auto* media = playback()) media->pause();
}

void DesktopPlayer::resume() {
    if (loading_) loading_->startsPaused = false;
    auto* media = playback();
    if (!media) return;
    if (media->hasEnded()) media->seek(0);
    media->play();
}

void DesktopPlayer::stop() {
    loading_.reset();
    close();
}

void DesktopPlayer::seek(int milliseconds) {
    // Dividing by 1000.0 keeps the fraction: 1500 becomes 1.5 seconds, not 1.
    if (auto* media = playback()) media->seek(milliseconds / 1000.0);
}

void DesktopPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto* media = playback()) media->setVolume(volume_);
}

MediaPlayer::State DesktopPlayer::state() {
    if (loading_) return State::Loading;
    // Asked once and kept, because the call can itself change things: `MusicService` closes its
    // sound in it when the sleep timer has run out, and the state is then `Stopped`.
    const auto* media = playback();
    if (!media) return State::Stopped;
    if (media->isPlaying()) return State::Playing;
    return media->hasEnded() ? State::Finished : State::Paused;
}

int DesktopPlayer::position() {
    const auto* media = playback();
    return media ? toMilliseconds(media->position()) : 0;
}

int DesktopPlayer::duration() {
    const auto* media = playback();
    return media ? toMilliseconds(media->duration()) : 0;
}
