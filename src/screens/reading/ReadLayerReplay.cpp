// Playing a saved reading: each spread's narration plays and the book turns by itself until a hand turns it. Someone
// else's paid reading that the user has not bought plays three spreads and then asks to be bought.
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/nodes/ProgressBar.h"
#include "model/LocalFileLayout.h"
#include "model/Settings.h"
#include "screens/playback/Turntable.h"
#include "screens/reading/ChooseScoreLayer.h"
#include "screens/reading/ReadLayer.h"
#include "screens/reading/ReviewReadLayer.h"
#include "storage/MySqlite.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"

namespace {

// The timers' names, shared by the calls that schedule them and those that cancel them.
constexpr char kAutoTurn[] = "recordFinishCallback";
constexpr char kNextNarration[] = "autoPlayRecord";
constexpr char kHandNarration[] = "handPlayRecord";
constexpr int kProgressTag = 1;
constexpr float kSilentSpreadSeconds = 10;
constexpr float kBreathSeconds = 0.02f;
constexpr float kTurnPauseSeconds = 0.3f;
constexpr int kTrialSpreads = 3;

// A spread outside the list counts as 0 seconds, so a short list is never read past its end.
float secondsOf(const std::vector<int>& durations, int spread) {
    return spread >= 1 && spread <= std::ssize(durations) ? static_cast<float>(durations[spread - 1]) : 0;
}

}  // namespace

void ReadLayer::addRecordProgress() {
    auto* track = add(makeSprite("progressbg.png"), {kWinSize.width / 2 + 20, kWinSize.height - 100});
    progress_ = track->add(ProgressBar::createWithFrame("progress.png"), track->getCenter());
    marker_ = track->add(Node::create(), {0, track->getHeight() / 2});
    marker_->add(makeSprite("light.png"));
    marker_->add(makeSprite("feather02.png"))->setAnchorPoint({0, 0});
    // The bar's left end, taken once because only the percentage moves. For a bar 400 wide centred
    // at 300 it is 100, and at 25 percent the marker stands at 200.
    const float left = progress_->getPositionX() - progress_->getWidth() / 2;
    schedule("featherNodeMoveUpdate", [this, left](float) {
        marker_->setPositionX(left + progress_->getWidth() * progress_->getPercentage() / 100);
    });
}

// One step of the self-turning loop: it plays the spread and sets kAutoTurn, recordFinishCallback
// then turns the page and sets kNextNarration, and that leads back here. The loop ends when the
// menu is gone, a hand has taken over or the last spread is reached.
void ReadLayer::autoPlayRecord() {
    if (!menu_ || !isAutoPlay_) return;
    backButton_->setVisible(spread_ > 1);
    aheadButton_->setVisible(isShowAheadButton());
    setPageButtonsEnabled(true);
    const std::string path = LocalFileLayout::narration(story_.storyId, spread_);
    Log::info("play path:{}", path);
    // A turn still waiting from an earlier call would otherwise turn this spread too soon.
    unschedule(kAutoTurn);
    if (!path.empty() && Files::exists(path)) {
        Log::info("play record ok");
        const float seconds = secondsOf(durations_, spread_);
        Audio::setBackgroundMusicVolume(UserInfo::getSpeechVolume());
        Audio::playBackgroundMusic(path);
        // The turn is timed by the stored length, not by the end of the sound: 12 seconds turn
        // after 12.02, just after the progress bar has filled.
        scheduleOnce(
            kAutoTurn, [this](float) { recordFinishCallback(); }, seconds + kBreathSeconds);
        turntable_->setTurning(true);
        recordProgressAction(seconds);
    } else {
        Log::info("play record not ok");
        scheduleOnce(
            kAutoTurn, [this](float) { recordFinishCallback(); }, kSilentSpreadSeconds);
        turntable_->setTurning(false);
        recordProgressAction(kSilentSpreadSeconds);
    }
}

void ReadLayer::recordFinishCallback() {
    if (spread_ >= spreadCount_ || !menu_ || !isAutoPlay_) return;
    // Checked before spread_ moves on, so a trial stops on its third spread and the fourth is not
    // loaded.
    if (spread_ == kTrialSpreads && !hasFullAccess_) return stopTrialStory();
    // The buttons stay locked for the 0.3 seconds until autoPlayRecord enables them again, so a
    // press cannot turn a second page in between.
    setPageButtonsEnabled(false);
    ++spread_;
    loadNextLeftAndRightPage();
    fadeInOutReadStoryContent();
    scheduleOnce(
        kNextNarration, [this](float) { autoPlayRecord(); }, kTurnPauseSeconds);
    turntable_->setTurning(false);
}

// Plays the current spread without setting kAutoTurn, so the book waits for the next turn by hand.
void ReadLayer::handPlayRecord() {
    if (!menu_) return;
    setPageButtonsEnabled(true);
    const std::string path = LocalFileLayout::narration(story_.storyId, spread_);
    Log::info("play path:{}", path);
    if (!path.empty() && Files::exists(path)) {
        Log::info("play record ok");
        Audio::setBackgroundMusicVolume(UserInfo::getSpeechVolume());
        Audio::playBackgroundMusic(path);
        turntable_->setTurning(true);
        recordProgressAction(secondsOf(durations_, spread_));
        return;
    }
    Log::info("play record not ok");
    turntable_->setTurning(false);
    // A silent spread starts no progress action here, and it is that action's end which otherwise
    // brings up the score picker.
    if (spread_ == spreadCount_) showChooseScoreLayer();
}

// Cancels the pending turns and narrations as well as the sound, so nothing turns the book
// afterwards. Stopping the progress action also drops the call at its end, and with it the score
// picker.
void ReadLayer::stopPlayRecord() {
    unschedule(kAutoTurn);
    unschedule(kNextNarration);
    unschedule(kHandNarration);
    Audio::stopBackgroundMusic();
    if (!progress_) return;
    progress_->stopActionByTag(kProgressTag);
    progress_->setPercentage(0);
}

void ReadLayer::recordProgressAction(float seconds) {
    if (!progress_) return;
    progress_->stopActionByTag(kProgressTag);
    // The spread is kept from the start of the action, because spread_ may have moved on by the
    // time it ends.
    const int spread = spread_;
    progress_->runAction(Act::sequence(Act::progressFromTo(seconds, 0, 100), Act::call([this, spread] {
                                           turntable_->setTurning(false);
                                           if (spread == spreadCount_) showChooseScoreLayer();
                                       })),
                         kProgressTag);
}

void ReadLayer::showChooseScoreLayer() {
    // Only the user's own reading is scored, and only when the reader was opened with the
    // ReviewReadLayer present.
    if (!hasLayer<ReviewReadLayer>() || story_.uid != UserInfo::getInstance()->uid) return;
    if (hasLayer<ChooseScoreLayer>()) return;
    showLayer(ChooseScoreLayer::create(story_.score, story_.storyId));
}

void ReadLayer::saveBrowseStoryInfo() {
    if (!visit_) return;
    visit_->saveBrowseStoryInfo();
    const bool isOwn = story_.uid == UserInfo::getInstance()->uid;
    // Set before the test below, which depends on it: one's own reading, a free one and a trial
    // show an ad, a bought one does not.
    hasFullAccess_ = !visit_->isTrial();
    // A reading that has been paid for plays without an ad.
    if (isOwn || story_.isCharge != 1 || !hasFullAccess_) Global::showAD();
}

void ReadLayer::stopTrialStory() {
    unschedule(kAutoTurn);
    unschedule(kNextNarration);
    // Holds the reader while the purchase is offered; buyStorySuccess resumes it, even when the
    // purchase could not be kept.
    Global::pause(this);
    Audio::stopBackgroundMusic();
    if (visit_) visit_->offerPurchase();
}

void ReadLayer::buyStorySuccess(PayType payType) {
    Global::resume(this);
    // A purchase that the device could not keep leaves the trial as it was.
    if (!visit_ || !visit_->buy(payType)) return;
    // Has to come before the turn: recordFinishCallback would otherwise meet the trial's limit on
    // spread 3 again. With it set, the book goes on to spread 4 in the way it was being read, by
    // itself or by hand.
    hasFullAccess_ = true;
    if (isAutoPlay_)
        recordFinishCallback();
    else
        aheadPageCallback();
}

void ReadLayer::setPageButtonsEnabled(bool enabled) {
    backButton_->setEnabled(enabled);
    aheadButton_->setEnabled(enabled);
}
