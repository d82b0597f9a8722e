// The bar that works one of the host's players: play and pause, the position, and a word while there is nothing to
// play.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "host/Host.h"

class Label;
class MenuItemToggle;
class MyControlSlider;

// "3:07"
std::string minutesAndSeconds(int seconds);

class MediaControls : public Node {
public:
    using Channel = MediaPlayer& (Host::*)();

    // MediaControls::create(&Host::musicService). Placed by its middle.
    static MediaControls* create(Channel channel) { return new MediaControls(channel); }

    void play(const std::string& source);
    // Waits for the play button.
    void offer(const std::string& source, int seconds);
    // Stops, and has nothing to play.
    void clear();

    // The host's answers to `play`.
    void loadSuccess();
    void loadFail(const std::string& message);

    // Only the beginning may be played. Call it once the media are loaded.
    void startTrial();
    // Pauses when the position, in seconds, has reached the end of the trial, and tells whether it did.
    bool stopAtTrialEnd(int seconds);
    void playOnAfterTrial();

    MediaPlayer& getPlayer() const { return (Host::get().*channel_)(); }
    bool isPlaying() const { return getPlayer().state() == MediaPlayer::State::Playing; }
    // Also what is still loading. False when there was nothing to pause.
    bool pausePlaying() const;
    // Shows the player's state, and notices that it has finished.
    void refresh();

    // The media wait while the screen stands still.
    void pause() override;
    void resume() override;
    void update(float) override { refresh(); }

    // The media have played to their end.
    std::function<void()> onFinished;

private:
    explicit MediaControls(Channel channel);

    void onExit() override;

    void showMessage(const std::string& message);
    void showLength(int milliseconds);
    void togglePlay();
    void seekToThumb();

    const Channel channel_;
    std::string source_;
    std::optional<int> trialSeconds_;
    MediaPlayer::State seenState_ = MediaPlayer::State::Stopped;
    bool isPausedWithScreen_ = false;

    Node* row_;
    MenuItemToggle* playButton_;
    MyControlSlider* slider_;
    Node* trialLock_;
    Label* positionLabel_;
    Label* lengthLabel_;
    Label* message_;
};
