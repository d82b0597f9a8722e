/*
 * Uploads the files one at a time, each started by the good reply to the one before, and shows the
 * progress. The network callbacks only move the target percentage and the outcome; `update` lets
 * the bar follow the target and ends the screen once the bar is full. The first failure stops the
 * sending and turns the same panel into a message.
 */
#include "screens/publishing/UploadLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/ProgressBar.h"
#include "protocol/NetworkUtil.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Size kFrameSize{1040, 560};
constexpr Vec2 kBarPosition = kWinCenter + Vec2{0, -50};
constexpr Vec2 kFootPosition = kWinCenter + Vec2{0, -165};
constexpr float kDoveHeight = 95;
constexpr float kFull = 100;
// The rest of the bar stands for the server's answer.
constexpr float kFullySent = 95;
// At this pace the bar needs at least 1.1 seconds from empty to full, however fast the upload is.
constexpr float kPercentPerSecond = 90;
constexpr TextStyle kStatusStyle = kHeadingStyle.fit(880);

}  // namespace

// One narration on its way.
REGISTER_SCREEN(UploadLayer, {.open = [] {
                    const auto files = std::make_shared<UploadFiles>(UploadFiles{{"s1_1.mp3", "ID3"}});
                    showLayer(UploadLayer::create(files, [] {}));
                }});

UploadLayer::UploadLayer(std::shared_ptr<const UploadFiles> files, std::function<void()> onUploaded)
    : PanelLayer(Backdrop::Shade), files_(std::move(files)), onUploaded_(std::move(onUploaded)) {
    panel_->add(makeNineSlice("publishpanel.png", kFrameSize), kWinCenter);
    statusLabel_ = panel_->add(makeLabel(Text::uploadRunning, kStatusStyle), kWinCenter + Vec2{0, 180});
    barGround_ = panel_->add(makeSprite("progressbg.png"), kBarPosition);
    bar_ = panel_->add(ProgressBar::createWithFrame("progress.png"), kBarPosition + Vec2{0, 2});
    dove_ = panel_->add(makeSprite("publishdove.png"));
    percentageLabel_ = panel_->add(makeLabel(""), kFootPosition);
    // Needs the bar, the dove and the label to exist; it gives them their first state before a
    // frame is drawn.
    update(0);
    scheduleUpdate();
    sendFile();
}

void UploadLayer::sendFile() {
    double before = 0;
    double total = 0;
    for (std::size_t index = 0; index < files_->size(); ++index) {
        // `before` becomes the bytes of the files already sent, while `total` runs on over all of
        // them.
        if (index == fileIndex_) before = total;
        total += static_cast<double>((*files_)[index].bytes.size());
    }
    const UploadFile& file = (*files_)[fileIndex_];
    const auto onProgress = [self = Weak<UploadLayer>(this), before, total, size = std::ssize(file.bytes)](
                                std::int64_t sent, std::int64_t) {
        if (!self || self->hasOutcome_) return;
        // With files of 30 and 70 bytes and 35 sent of the second, the share is (30 + 35) / 100,
        // which puts the target at 61.75. The cap keeps a count above the file's size from running
        // into the next file's part.
        const double share = (before + static_cast<double>(std::min<std::int64_t>(sent, size))) / total;
        // The target only grows, so a late or lower count can't pull it back.
        self->sentPercentage_ = std::max(self->sentPercentage_, static_cast<float>(share) * kFullySent);
    };
    // A story sent in the background uploads files too; only this screen's own uploads are its answers.
    const auto onDone = [self = Weak<UploadLayer>(this)](bool ok) {
        if (self) self->onUploadResult(ok);
    };
    NetworkUtil::getInstance()->uploadRecord(file.name, file.bytes, onProgress, onDone);
}

void UploadLayer::onUploadResult(bool ok) {
    if (hasOutcome_) return;
    // The index moves on only after a good reply. With two files, the first reply makes it 1 and
    // sends again; the second makes it 2 and falls through to the outcome.
    if (ok && ++fileIndex_ < files_->size()) return sendFile();

    hasOutcome_ = true;
    if (!ok) return showFailure();
    // Doesn't close the screen yet: update first runs the bar up to the end.
    sentPercentage_ = kFull;
}

void UploadLayer::update(float dt) {
    const float shown = std::min(sentPercentage_, bar_->getPercentage() + kPercentPerSecond * dt);
    bar_->setPercentage(shown);
    // The cast cuts the fraction off, so 99.9 still reads 99%.
    percentageLabel_->setString(fmt::format("{}%", static_cast<int>(shown)));
    dove_->setPosition(kBarPosition +
                       Vec2{bar_->getWidth() * (shown / kFull - 0.5f), kDoveHeight + 10 * std::sin(shown / 4)});
    if (shown < kFull) return;

    removeFromParent();
    onUploaded_();
}

void UploadLayer::showFailure() {
    // Otherwise the next update would put the dove back over the bar.
    unscheduleUpdate();
    setText(statusLabel_, Text::uploadStatusFailed, kStatusStyle);
    percentageLabel_->setVisible(false);
    // An empty bar would say nothing: the line says what to do instead, beside the dove.
    bar_->setVisible(false);
    barGround_->setVisible(false);
    dove_->setPosition(kWinCenter + Vec2{-330, 40});
    panel_->add(makeLabel(Text::uploadFailedHint, kBodyStyle.fit(560)), kWinCenter + Vec2{70, 40});
    // Takes the place of the hidden percentage. `onUploaded_` isn't called on this way out.
    addButton(panel_, Text::ok, "surebtn01.png", kFootPosition, [this] { close(); });
}
