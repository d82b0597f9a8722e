/*
 * Lays out the theatre and passes the host player's events on to the media controls and the visit.
 * Entering silences the music, gives the host the stage node and starts the video; leaving takes
 * the stage back, restores the music and ends the visit. The controls handle playing and the
 * trial's end, while visit_ knows whether this is a trial and handles the purchase. Once loading
 * succeeds, a trial is started, positions reported by the host are checked against its end, and a
 * purchase lets the video play on.
 */
#include "screens/playback/PlayVideoStoryLayer.h"

#include "engine/audio/Audio.h"
#include "screens/playback/MediaControls.h"
#include "screens/playback/PlayerParts.h"
#include "screens/shop/RewardLayer.h"
#include "ui/BackgroundMusic.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Rect kStage{{320, 240}, {1280, 720}};
constexpr float kTitleWidth = 700;
// The title stands on the coral ribbon over the stage, as the other players' titles do.
constexpr TextStyle kTitleStyle = kRibbonStyle.sized(50);
constexpr TextStyle kAuthorStyle = TextStyle{40, Palette::kCream}.outlined({110, 30, 40}, 3).fit(250);
constexpr float kAuthorX = 1770;

}  // namespace

REGISTER_SCREEN(PlayVideoStoryLayer, {.open = [] {
                    auto story = ScreenRegistry::sampleStory(StoryType::Video);
                    // The sample takes the user's own id, so that the head picture matches the
                    // owner passed below.
                    story.uid = UserInfo::getInstance()->uid;
                    showLayer(
                        PlayVideoStoryLayer::create(story, UserInfo::UserData{*UserInfo::getInstance()}, nullptr));
                }});

PlayVideoStoryLayer::PlayVideoStoryLayer(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                                         Node* controller)
    : PanelLayer(Backdrop::Shade), visit_(story, controller) {
    panel_->add(makeSprite("absolutemusic/theatre.png"), kWinCenter);
    // An empty node that merely marks the place and size of the picture for the host.
    stage_ = panel_->add(Node::create(), kStage.origin);
    stage_->setContentSize(kStage.size);
    panel_->add(makeOneLine(story.storyName, kTitleWidth, kTitleStyle), {kWinCenter.x, 1026});
    panel_->add(makeHeadPicture(story.uid, {120, 120}, owner.isVIP, owner.isHallOfFameUser), {kAuthorX, 760});
    panel_->add(makeLabel(owner.shownName(), kAuthorStyle), {kAuthorX, 655});
    controls_ = panel_->add(MediaControls::create(&Host::videoPlayer), kMediaBarPosition);
    addBackButton(panel_, [this] {
        controls_->getPlayer().stop();
        close();
    });
    addButton(panel_, "playergift01.png", {kAuthorX, 520}, [this] { Global::openReward(getStory()); });
}

void PlayVideoStoryLayer::onEnter() {
    PanelLayer::onEnter();
    Audio::stopBackgroundMusic();
    // The stage has to be known before the video starts below.
    Host::get().setVideoStage(stage_);
    controls_->play(mediaSourceOf(getStory()));
}

void PlayVideoStoryLayer::onExit() {
    // The stage node belongs to this layer's panel, so the host must let go of it before the layer
    // leaves.
    Host::get().setVideoStage(nullptr);
    BackgroundMusic::restore();
    visit_.end();
    PanelLayer::onExit();
}

void PlayVideoStoryLayer::loadVideoSuccess() {
    controls_->loadSuccess();
    visit_.saveBrowseStoryInfo();
    if (visit_.isTrial()) controls_->startTrial();
}

void PlayVideoStoryLayer::loadVideoFail() {
    controls_->loadFail(Text::videoFailed);
}

void PlayVideoStoryLayer::setCurrentPosition(int seconds) {
    // The offer follows only when the controls report that they stopped at the trial's end; other
    // positions pass without effect.
    if (controls_->stopAtTrialEnd(seconds)) visit_.offerPurchase();
}

void PlayVideoStoryLayer::buyStorySuccess(PayType payType) {
    // A purchase that visit_ does not accept leaves the video where the trial stopped it.
    if (visit_.buy(payType)) controls_->playOnAfterTrial();
}

// Without this the sound would run on behind a picture that stands still.
void PlayVideoStoryLayer::enterBackground() {
    controls_->pausePlaying();
}
