/*
 * Runs one screen in two modes that the constructor chooses: with recorder_ set it records a
 * narration, with visit_ set it plays a story. Both share the turntable and controls_, and the
 * other methods branch on which of the two members is there. A story starts in onEnter, a
 * successful load may turn it into a trial, update stops the trial at its limit and offers the
 * purchase, and buyStorySuccess lets it play on. Leaving the screen ends the visit and restores
 * the background music.
 */
#include "screens/playback/AbsoluteMusicLayer.h"

#include "engine/audio/Audio.h"
#include "screens/playback/MediaControls.h"
#include "screens/playback/NarrationRecorder.h"
#include "screens/playback/PlayerParts.h"
#include "screens/playback/StoryStepping.h"
#include "screens/playback/Turntable.h"
#include "screens/shop/RewardLayer.h"
#include "ui/BackgroundMusic.h"
#include "ui/GuideLayer.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Vec2 kTurntablePosition{470, 630};
constexpr float kStepButtonInset = 190;
constexpr TextStyle kAuthorStyle = TextStyle{52, Palette::kBrown}.left().fit(460);
constexpr TextStyle kBriefStyle = TextStyle{48}.wrap(740).fit(740, 230);

}  // namespace

// The hub's narration recorder.
REGISTER_SCREEN(AbsoluteMusicLayer, {.open = openLayer<AbsoluteMusicLayer>});

AbsoluteMusicLayer::AbsoluteMusicLayer() : PanelLayer(Backdrop::Shade) {
    addScenery("absolutemusic/day.png");
    recorder_ = panel_->add(NarrationRecorder::create());
    // The recorder brings its own controls; sharing the pointer lets update, loading and the
    // background handling work alike in both modes.
    controls_ = recorder_->getControls();
}

// The visit must exist before showStory, which reads the story through it. Playing waits for
// onEnter.
AbsoluteMusicLayer::AbsoluteMusicLayer(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                                       Node* controller)
    : PanelLayer(Backdrop::Shade), visit_(std::in_place, story, controller), owner_(owner) {
    addScenery("absolutemusic/night.png");
    addPlayerControls();
    showStory();
}

void AbsoluteMusicLayer::addScenery(std::string_view picture) {
    panel_->add(makeSprite(picture), kWinCenter);
    turntable_ = panel_->add(Turntable::create(), kTurntablePosition);
    addBackButton(panel_, [this] { backCallback(); });
    scheduleUpdate();
}

void AbsoluteMusicLayer::addPlayerControls() {
    controls_ = panel_->add(MediaControls::create(&Host::musicService), kMediaBarPosition);
    // Without these buttons onFinished stays unset too, so a story that ends does not lead to
    // another.
    if (!Global::isHavePreviousAndNextBtn()) return;
    controls_->onFinished = Global::playNextStory;
    const float y = kMediaBarPosition.y;
    addButton(panel_, "mediaskipback.png", {kStepButtonInset, y}, [] { Global::playPreviousStory(); });
    addButton(panel_, "mediaskip.png", {kWinSize.width - kStepButtonInset, y}, [] { Global::playNextStory(); });
}

void AbsoluteMusicLayer::showStory() {
    const auto& story = getStory();
    // Only the card depends on the story, so a change of story replaces it and keeps the scenery
    // and controls.
    if (storyCard_) storyCard_->removeFromParent();
    storyCard_ = addStoryCard(panel_, story.storyName);
    // A list goes on to other authors, of whom only the story tells.
    const bool isOwnerKnown = story.uid == owner_.uid;
    // For a story by someone else this is a default UserData, so the owner's VIP and hall of fame
    // marks do not appear beside another author's picture.
    const auto& author = isOwnerKnown ? owner_ : UserInfo::UserData{};
    storyCard_->add(makeHeadPicture(story.uid, {120, 120}, author.isVIP, author.isHallOfFameUser), {160, 420});
    storyCard_->add(makeLabel(isOwnerKnown ? owner_.shownName() : story.name, kAuthorStyle), {260, 420});
    addButton(storyCard_, "playergift01.png", {storyCard_->getWidth() - 90, 420},
              [this] { Global::openReward(getStory()); });
    storyCard_->add(makeSprite("playerrule.png"), {storyCard_->getCenter().x, 325});
    storyCard_->add(makeLabel(story.storyBrief, kBriefStyle), {storyCard_->getCenter().x, 185});
}

void AbsoluteMusicLayer::onEnter() {
    PanelLayer::onEnter();
    if (recorder_) {
        BackgroundMusic::playChosenTune();
        offerGuide(this, GuideId::RecordAudioStory, recorder_->getRecordButton());
    } else {
        Audio::stopBackgroundMusic();
        startStory();
    }
}

void AbsoluteMusicLayer::onExit() {
    Audio::stopBackgroundMusic();
    BackgroundMusic::restore();
    if (visit_) visit_->end();
    PanelLayer::onExit();
}

Node* AbsoluteMusicLayer::getReviewBar() const {
    return recorder_ ? recorder_->getReviewBar() : nullptr;
}

void AbsoluteMusicLayer::startStory() {
    controls_->play(mediaSourceOf(getStory()));
}

void AbsoluteMusicLayer::resetAndPlay(const UserInfo::StoryInfo& story) {
    // A payment under way is for the story that is being tried.
    if (!visit_ || isClosing() || isPaused()) return;
    // The visit changes first, because showStory and startStory both ask it for the story.
    visit_->changeTo(story);
    showStory();
    startStory();
}

// The length is shown in both modes; browsing and trials concern only a visit. startTrial comes
// last, as it works out its limit from the duration of the loaded story.
void AbsoluteMusicLayer::loadPlayStorySuccess() {
    controls_->loadSuccess();
    if (!visit_) return;
    visit_->saveBrowseStoryInfo();
    if (visit_->isTrial()) controls_->startTrial();
}

void AbsoluteMusicLayer::loadPlayStoryFail() {
    controls_->loadFail(Text::narrationFailed);
}

void AbsoluteMusicLayer::update(float) {
    turntable_->setTurning(controls_->isPlaying() || (recorder_ && recorder_->isRecording()));
    // The player counts in milliseconds, the trial in whole seconds: at 30400 the check sees 30.
    // Reaching the limit pauses the player, so the following frames give false and the purchase is
    // not offered again on each of them.
    if (!isClosing() && controls_->stopAtTrialEnd(controls_->getPlayer().position() / 1000)) visit_->offerPurchase();
}

void AbsoluteMusicLayer::buyStorySuccess(PayType payType) {
    if (visit_ && visit_->buy(payType)) controls_->playOnAfterTrial();
}

void AbsoluteMusicLayer::enterBackground() {
    if (recorder_) recorder_->stopRecord();
    // Remembers whether this call did the pausing, so that a story the user had paused stays
    // paused on return.
    isPausedByBackground_ = controls_->pausePlaying();
}

void AbsoluteMusicLayer::enterForeground() {
    if (std::exchange(isPausedByBackground_, false)) controls_->getPlayer().resume();
    // The player's state may have changed in the background, for instance through the sleep timer.
    controls_->refresh();
}

bool AbsoluteMusicLayer::hasUnsavedTake() const {
    return recorder_ && recorder_->hasUnsavedTake();
}

void AbsoluteMusicLayer::backCallback() {
    if (!hasUnsavedTake()) return sureExit();
    Global::getTip(TipKind::LeaveUnsaved);
}

void AbsoluteMusicLayer::sureExit() {
    controls_->getPlayer().stop();
    close();
}
