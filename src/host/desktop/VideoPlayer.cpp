/*
 * Shows a video view on the stage node and reports its position to HostListener while it plays.
 */
#include "host/desktop/VideoPlayer.h"

#include "host/HostListener.h"

namespace {

constexpr float kReportSeconds = 0.1f;

}  // namespace

bool VideoPlayer::open(const std::string& path) {
    if (stage_) view_ = VideoView::create(path, stage_->getContentSize());
    if (!view_) return false;
    stage_->add(view_.get(), stage_->getCenter());
    // Starting from -1 lets even position 0 be reported once. After that only a changed position
    // is passed on, so a paused video stays quiet.
    const auto report = [this, reported = -1](float) mutable {
        const int now = position();
        if (std::exchange(reported, now) != now) HostListener::get().nativeGetCurrentPos(now);
    };
    view_->schedule("position", report, kReportSeconds);
    return true;
}

void VideoPlayer::close() {
    if (!view_) return;
    view_->getPlayback().pause();
    view_->removeFromParent();
    view_ = {};
}

void VideoPlayer::reportLoading(bool succeeded) {
    (succeeded ? HostListener::get().loadVideoSuccess : HostListener::get().loadVideoFail)();
}
