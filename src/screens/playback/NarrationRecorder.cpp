/*
 * Times one microphone take by adding up the frame steps, then passes it on to be heard or saved.
 * isRecording_ is set while the microphone runs, and takeSeconds_ stays above zero while a
 * finished take waits. startRecord resets both, update counts up to the limit, and stopRecord
 * offers the take to the playback bar or drops it. Saving, choosing music and pausing call
 * stopRecord first.
 */
#include "screens/playback/NarrationRecorder.h"

#include "engine/files/Files.h"
#include "engine/nodes/ProgressBar.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/UserInfo.h"
#include "screens/editor/ChooseMusicLayer.h"
#include "screens/editor/DurationBar.h"
#include "screens/editor/ResultLayer.h"
#include "screens/editor/StoryNameDialog.h"
#include "screens/playback/MediaControls.h"
#include "screens/playback/PlayerParts.h"
#include "storage/StorySaving.h"
#include "ui/Analytics.h"
#include "ui/Kit.h"
#include "ui/VoiceTake.h"

namespace {

constexpr int kOnlyPage = 1;
constexpr int kWarningSeconds = 180;
constexpr Size kReviewBarSize{1520, 230};

std::string takePath() {
    return VoiceTake::pathOf(kOnlyPage);
}

}  // namespace

// The limit is at least one second because showTime divides by it. showTime also writes to the
// label and the bar, so it follows addCard.
NarrationRecorder::NarrationRecorder()
    : maxSeconds_(std::max(1, UserInfo::getInstance()->getMaxRecordDuration())), openedAt_(Global::milliSecondNow()) {
    addCard();
    addReviewBar();
    showTime();
    scheduleUpdate();
}

void NarrationRecorder::addCard() {
    Node* card = addStoryCard(this, Text::recorderTitle);
    const float middle = card->getCenter().x;
    recordButton_ = addButton(card, makeToggle("recordbtn01.png", "recordbtn02.png"), {middle, 325},
                              [this] { isRecording_ ? stopRecord() : startRecord(); });
    addButton(card, "musicbtn.png", {middle + 290, 310}, [this] {
        stopRecord();
        ChooseMusicLayer::open();
    });
    timeLabel_ = card->add(makeLabel("", {76}), {middle - 285, 325});
    durationBar = card->add(DurationBar::create(), {middle, 100});
    durationBar->setScale(0.9f);
}

void NarrationRecorder::addReviewBar() {
    reviewBar_ = add(Node::create(), kMediaBarPosition);
    reviewBar_->setContentSize(kReviewBarSize);
    reviewBar_->setAnchorPoint(kAnchorCenter);
    const float y = reviewBar_->getCenter().y;
    controls_ = reviewBar_->add(MediaControls::create(&Host::musicService), {660, y});
    addButton(reviewBar_, "savebutton01.png", {1410, y}, [this] { askForName(); });
}

Node* NarrationRecorder::getRecordButton() const {
    return recordButton_;
}

void NarrationRecorder::startRecord() {
    // The bar lets go of the old take before the same page is recorded again. A start that fails
    // then leaves nothing unsaved.
    controls_->clear();
    takeSeconds_ = 0;
    isRecording_ = VoiceTake::start(kOnlyPage);
    recordButton_->setSelectedIndex(isRecording_ ? 1 : 0);
    showTime();
}

void NarrationRecorder::update(float dt) {
    if (!isRecording_) return;
    // With a limit of 600 seconds the warning comes at 420. A limit of 180 or less puts the mark
    // at zero or below, so no warning shows.
    const double warningAt = maxSeconds_ - kWarningSeconds;
    // Comparing the old time with the new one shows the warning once, on the step that crosses the
    // mark.
    const double before = std::exchange(takeSeconds_, std::min<double>(takeSeconds_ + dt, maxSeconds_));
    if (before < warningAt && takeSeconds_ >= warningAt) Global::showInfo(Text::recordingTimeWarning);
    showTime();
    if (takeSeconds_ >= maxSeconds_) stopRecord();
}

void NarrationRecorder::stopRecord() {
    if (!isRecording_) return;
    isRecording_ = false;
    recordButton_->setSelectedIndex(0);
    // The first test is also what stops the microphone, so it has to stay in front of the length.
    // A take of 0.9 seconds is dropped, one of 65.8 is offered as 65.
    if (VoiceTake::stop(kOnlyPage) && takeSeconds_ >= 1)
        controls_->offer(takePath(), static_cast<int>(takeSeconds_));
    else
        takeSeconds_ = 0;
    showTime();
}

void NarrationRecorder::showTime() {
    timeLabel_->setString(minutesAndSeconds(static_cast<int>(takeSeconds_)));
    durationBar->getFill()->setPercentage(static_cast<float>(100 * takeSeconds_ / maxSeconds_));
}

void NarrationRecorder::askForName() {
    stopRecord();
    if (!hasUnsavedTake()) return Global::showInfo(Text::nothingRecorded);
    controls_->getPlayer().stop();
    const auto save = [self = Weak<NarrationRecorder>(this)](const std::string& name, const std::string& brief) {
        return self && self->saveStory(name, brief);
    };
    showLayer(StoryNameDialog::create({.onSave = save}));
}

bool NarrationRecorder::saveStory(const std::string& name, const std::string& brief) {
    auto story = makeNewStory(StoryType::Narration);
    story.storyName = name;
    story.storyBrief = brief;
    story.pageNum = kOnlyPage;
    story.durationInfo = std::to_string(static_cast<int>(takeSeconds_));
    if (!saveNewStory(story, {{kOnlyPage, takePath()}})) return false;
    takeSeconds_ = 0;
    showLayer(ResultLayer::create(story));
    return true;
}

void NarrationRecorder::pause() {
    stopRecord();
    Node::pause();
}

void NarrationRecorder::onExit() {
    // stopRecord would offer the take to a bar that is leaving too, so the host is stopped
    // directly. The file goes whether or not it was saved.
    if (isRecording_) Host::get().stopRecordVoice();
    isRecording_ = false;
    Files::remove(takePath());
    reportLongVisit(AppConstants::kCreateStoryEvent, openedAt_, StoryType::Narration, 0);
}
