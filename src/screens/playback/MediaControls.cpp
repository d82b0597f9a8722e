/*
 * Drives a media player through a bar with a play button, a slider and two times. offer resets the
 * bar for a source, play also starts loading it, and the owner reports the outcome through
 * loadSuccess or loadFail. refresh then copies the player's state and position to the bar and
 * tells onFinished about an ending. A trial puts a limit in trialSeconds_, which seeking and
 * stopAtTrialEnd both respect.
 */
#include "screens/playback/MediaControls.h"

#include <fmt/format.h>

#include "model/Settings.h"
#include "screens/playback/PlayerParts.h"
#include "screens/playback/StoryVisit.h"
#include "ui/Kit.h"
#include "ui/MyControlSlider.h"

namespace {

using State = MediaPlayer::State;

constexpr int kMillisecondsPerSecond = 1000;
constexpr float kRowY = 94;
constexpr std::uint8_t kIdleOpacity = 140;
constexpr TextStyle kTimeStyle{42};
constexpr TextStyle kMessageStyle = TextStyle{56}.fit(1100);

}  // namespace

// Minutes are not split into hours: 65 gives 1:05, and 3725 gives 62:05.
std::string minutesAndSeconds(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

MediaControls::MediaControls(Channel channel) : channel_(channel) {
    auto* bar = makeSprite("mediabar.png");
    setContentSize(bar->getContentSize());
    setAnchorPoint(kAnchorCenter);
    add(bar, getCenter());
    message_ = add(makeLabel("", kMessageStyle), {getCenter().x, kRowY});

    row_ = add(Node::create());
    playButton_ = addButton(row_, makePlayToggle(), {100, kRowY - 2}, [this] { togglePlay(); });
    positionLabel_ = row_->add(makeLabel("", kTimeStyle), {240, kRowY});
    slider_ = row_->add(MyControlSlider::create("mediatrack.png", "mediafill.png", "mediathumb.png"), {710, kRowY});
    for (const auto lifted : {SliderEvent::TouchUpInside, SliderEvent::TouchUpOutside})
        slider_->addListener(lifted, [this] { seekToThumb(); });
    trialLock_ = row_->add(makeSprite("lock.png", 0.55f));
    lengthLabel_ = row_->add(makeLabel("", kTimeStyle), {1185, kRowY});
    // Comes after all the parts are made, because offer touches each of them.
    offer("", 0);
    scheduleUpdate();
}

void MediaControls::offer(const std::string& source, int seconds) {
    source_ = source;
    trialSeconds_.reset();
    trialLock_->setVisible(false);
    seenState_ = State::Stopped;
    showMessage("");
    showLength(seconds * kMillisecondsPerSecond);
    // With nothing to play the controls pale, but the times stay readable.
    for (Node* part : row_->getChildren())
        if (part != positionLabel_ && part != lengthLabel_) part->setOpacity(source.empty() ? kIdleOpacity : 255);
    playButton_->setEnabled(!source.empty());
}

void MediaControls::clear() {
    getPlayer().stop();
    offer("", 0);
}

void MediaControls::play(const std::string& source) {
    offer(source, 0);
    showMessage(Text::mediaLoading);
    getPlayer().setVolume(Settings::getSpeechVolume());
    getPlayer().play(source);
    // Set by hand so that refresh notices a stop during loading even if it never saw the player in
    // that state.
    seenState_ = State::Loading;
}

void MediaControls::loadSuccess() {
    showMessage("");
    showLength(getPlayer().duration());
}

void MediaControls::loadFail(const std::string& message) {
    showMessage(message);
}

void MediaControls::showMessage(const std::string& message) {
    setText(message_, message, kMessageStyle);
    // The message takes the place of the controls, so only one of them is visible at a time.
    row_->setVisible(message.empty());
}

void MediaControls::showLength(int milliseconds) {
    slider_->setRange(0, static_cast<float>(milliseconds));
    lengthLabel_->setString(minutesAndSeconds(milliseconds / kMillisecondsPerSecond));
}

void MediaControls::startTrial() {
    // At least 1, because the share below divides by it.
    const int length = std::max(1, getPlayer().duration());
    trialSeconds_ = trialSecondsOf(length / kMillisecondsPerSecond);
    // The lock sits where the trial ends: 50 seconds of a 200000 millisecond story give 0.25, a
    // quarter along the slider. The cap keeps it on the slider when the trial is longer than the
    // story.
    const float share = std::min(1.0f, static_cast<float>(*trialSeconds_ * kMillisecondsPerSecond) / length);
    trialLock_->setPosition({slider_->getBoundingBox().minX() + slider_->getWidth() * share, kRowY + 6});
    trialLock_->setVisible(true);
}

bool MediaControls::stopAtTrialEnd(int seconds) {
    // Requiring a playing player makes this true once for each stop, not on every later call.
    if (!trialSeconds_ || seconds < *trialSeconds_ || !isPlaying()) return false;
    getPlayer().pause();
    refresh();
    return true;
}

// The limit goes before playing resumes, or the next check would pause the story again at once.
void MediaControls::playOnAfterTrial() {
    trialSeconds_.reset();
    trialLock_->setVisible(false);
    if (!isPlaying()) togglePlay();
}

void MediaControls::togglePlay() {
    switch (getPlayer().state()) {
        case State::Playing: return getPlayer().pause();
        case State::Paused:
        case State::Finished: return getPlayer().resume();
        // Passes a copy, because play leads to offer, which assigns source_ itself.
        case State::Stopped: return play(std::string(source_));
        case State::Loading: return;
    }
}

void MediaControls::seekToThumb() {
    const int wanted = static_cast<int>(slider_->getValue());
    // During a trial the thumb cannot pass the limit: with 50 seconds allowed, a drag to 80000
    // seeks to 50000.
    getPlayer().seek(trialSeconds_ ? std::min(wanted, *trialSeconds_ * kMillisecondsPerSecond) : wanted);
}

void MediaControls::refresh() {
    const State state = getPlayer().state();
    showPlaying(playButton_, state == State::Playing);
    // While the user holds the thumb it is left alone, and the time label, which reads the slider,
    // shows where the drag would lead.
    if (!slider_->isSelected()) slider_->setMyValue(static_cast<float>(getPlayer().position()));
    positionLabel_->setString(minutesAndSeconds(static_cast<int>(slider_->getValue()) / kMillisecondsPerSecond));

    const State before = std::exchange(seenState_, state);
    // The sleep timer can stop the player in the middle of loading.
    if (before == State::Loading && state == State::Stopped && message_->getString() == Text::mediaLoading)
        showMessage("");
    // Fires on the change to Finished only, not on each refresh after it. It stands last because
    // the callback may start another story, and seenState_ must then keep the value play gives it.
    if (state == State::Finished && before != State::Finished && onFinished) onFinished();
}

// True only if this call paused something, which tells the caller whether to resume later.
bool MediaControls::pausePlaying() const {
    if (!isPlaying() && getPlayer().state() != State::Loading) return false;
    getPlayer().pause();
    return true;
}

void MediaControls::pause() {
    Node::pause();
    // The flag is only ever set here, so a second pause does not forget that the first one stopped
    // the player.
    if (pausePlaying()) isPausedWithScreen_ = true;
}

void MediaControls::resume() {
    Node::resume();
    if (std::exchange(isPausedWithScreen_, false)) getPlayer().resume();
}

void MediaControls::onExit() {
    getPlayer().stop();
}
