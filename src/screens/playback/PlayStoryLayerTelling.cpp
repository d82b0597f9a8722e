// The page player's narration, its turns and its trial.
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "items/PageGeometry.h"
#include "model/ListFormats.h"
#include "model/LocalFileLayout.h"
#include "screens/playback/PageTrail.h"
#include "screens/playback/PlayStoryLayer.h"
#include "ui/BackgroundMusic.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"

namespace {

constexpr float kSilentPageSeconds = 10;
constexpr float kBreathSeconds = 0.02f;
// Stored lengths are cut to whole seconds, so the last words may come after them.
constexpr float kLastWordsSeconds = 1;
constexpr float kTurnSeconds = 0.5f;
constexpr float kSwipeDistance = 200;
constexpr int kTrialPages = 3;

}  // namespace

// Starts the page that has come to rest. Pages count from 1 and the lengths from 0, so page 3
// reads entry 2. A page past the end of the list counts as 0 seconds, and like a page whose file
// is missing it gets the tune and 10 seconds on show.
void PlayStoryLayer::autoPlayRecord() {
    const auto durations = Global::analyzeRecordDuration(getStory().durationInfo);
    const int seconds = page_ <= std::ssize(durations) ? durations[page_ - 1] : 0;
    const std::string path = LocalFileLayout::narration(getStory().storyId, page_);
    const bool hasNarration = seconds > 0 && Files::exists(path);
    hasNarration ? playNarration(path) : playTune();
    pageSeconds_ = hasNarration ? static_cast<float>(seconds) : kSilentPageSeconds;
    toldSeconds_ = 0;
    setTelling(Telling::Running);
    // The channel has just been started whatever the layer's state, so a layer that is paused must
    // silence it again here.
    matchNarration();
    offerItemGuide();
}

void PlayStoryLayer::playNarration(const std::string& path) {
    sounding_ = Sounding::Narration;
    Audio::setBackgroundMusicVolume(UserInfo::getSpeechVolume());
    Audio::playBackgroundMusic(path);
}

// A tune that is already on runs through several silent pages in a row instead of starting over on
// each.
void PlayStoryLayer::playTune() {
    if (std::exchange(sounding_, Sounding::Tune) != Sounding::Tune) BackgroundMusic::playChosenTune();
}

// Leaves a tune alone, so that playTune can still find it running after the turn.
void PlayStoryLayer::stopNarration() {
    if (sounding_ != Sounding::Narration) return;
    sounding_ = Sounding::Nothing;
    Audio::stopBackgroundMusic();
}

void PlayStoryLayer::offerItemGuide() {
    const auto item = std::ranges::find_if(getItemList(), [this](const Item* candidate) {
        return candidate->isNeedChooseAnimation() && PageGeometry::pageOf(candidate->getPositionX()) == page_;
    });
    // The test for the end must stay first, since the guide is given the item found.
    if (item == getItemList().end() || !offerGuide(getParent(), GuideId::AnimatedItemInPlayer, *item)) return;
    (*item)->stopMove();
    setMenuEnable(false);
}

void PlayStoryLayer::update(float dt) {
    if (telling_ != Telling::Running) return;
    toldSeconds_ += dt;
    // Capped at 1, because a page stays on show a little beyond its stored length.
    trail_->showProgress(page_, std::min(1.0f, toldSeconds_ / pageSeconds_));
    // A story of one page has no turn at which its trial could end.
    if (visit_.isTrial() && pageNum_ == 1 && toldSeconds_ >= trialSecondsOf(static_cast<int>(pageSeconds_)))
        return stopTrialStory();
    const bool isSpeaking = sounding_ == Sounding::Narration && Audio::isBackgroundMusicPlaying();
    // A page stored as 7 seconds turns at 7.02 if its narration has ended by then, and at 8 at the
    // latest if it still sounds.
    if (toldSeconds_ >= pageSeconds_ + (isSpeaking ? kLastWordsSeconds : kBreathSeconds)) finishPage();
}

void PlayStoryLayer::finishPage() {
    if (page_ < pageNum_) return turnTo(page_ + 1);
    setTelling(Telling::Over);
}

// Holds back at least one page of a story that has two or more: 3 pages give 2 on trial, 10 pages
// give 3, and a single page gives 1.
int PlayStoryLayer::trialPageNum() const {
    return std::clamp(pageNum_ - 1, 1, kTrialPages);
}

void PlayStoryLayer::turnTo(int page) {
    // Callers pass page_ + 1 or page_ - 1 unchecked and rely on this to ignore a step off either
    // end.
    if (telling_ == Telling::NotBegun || page < 1 || page > pageNum_) return;
    stopNarration();
    // Must come before page_ changes. When a trial of 3 pages is refused page 4, page_ stays 3,
    // and buyStorySuccess then turns to 4.
    if (visit_.isTrial() && page > trialPageNum()) return stopTrialStory();
    page_ = page;
    setTelling(Telling::Turning);
    trail_->showProgress(page_, 0);
    // Drops a turn that is still under way together with its callback, so that quick swipes start
    // the narration of the last page asked for and not of those between.
    getStrip()->stopAllActions();
    getStrip()->runAction(Act::sequence(Act::moveTo(kTurnSeconds, {-PageGeometry::leftEdge(page_), 0}, Ease::InOut),
                                        Act::call([this] { autoPlayRecord(); })));
}

void PlayStoryLayer::onPageTouchEnded(const Touch& touch) {
    const Vec2 swipe = touch.location - touch.start;
    // A move of -250 across and 100 down turns forward; 250 across and 300 down counts as vertical
    // and turns nothing.
    if (std::abs(swipe.x) > std::max(kSwipeDistance, std::abs(swipe.y))) turnTo(swipe.x < 0 ? page_ + 1 : page_ - 1);
}

// The characters live on, so that a child can stay and play with them.
void PlayStoryLayer::toggleHold() {
    if (telling_ == Telling::Running)
        telling_ = Telling::Held;
    else if (telling_ == Telling::Held)
        telling_ = Telling::Running;
    setTelling(telling_);
    matchNarration();
}

void PlayStoryLayer::playAgain() {
    addItems();
    turnTo(1);
}

void PlayStoryLayer::stopTrialStory() {
    visit_.offerPurchase();
}

void PlayStoryLayer::buyStorySuccess(PayType payType) {
    if (visit_.buy(payType)) turnTo(page_ + 1);
}

void PlayStoryLayer::pause() {
    LivePages::pause();
    matchNarration();
}

void PlayStoryLayer::resume() {
    LivePages::resume();
    matchNarration();
}

// The app itself resumes the channel only when the background music is switched on.
void PlayStoryLayer::enterForeground() {
    matchNarration();
}

void PlayStoryLayer::matchNarration() const {
    // The channel is shared, so a layer that is not on stage keeps its hands off it. A held story
    // stays silent even when the layer itself resumes.
    if (!isRunning()) return;
    isPaused() || telling_ == Telling::Held ? Audio::pauseBackgroundMusic() : Audio::resumeBackgroundMusic();
}
