// The recording half of AbsoluteMusicLayer: one take from the microphone, which can be heard, told anew and saved.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "ui/Click.h"

class DurationBar;
class Label;
class MediaControls;
class MenuItemToggle;

class NarrationRecorder : public Node {
public:
    // At the window's origin.
    static NarrationRecorder* create() { return new NarrationRecorder; }

    bool isRecording() const { return isRecording_; }
    // Whether leaving would lose something.
    bool hasUnsavedTake() const { return isRecording_ || takeSeconds_ > 0; }
    void stopRecord();

    MediaControls* getControls() const { return controls_; }
    Node* getRecordButton() const;
    Node* getReviewBar() const { return reviewBar_; }

    // The steps are the take's clock, so the microphone must not run on while they stand still.
    void pause() override;
    void update(float dt) override;

private:
    NarrationRecorder();

    void onExit() override;

    void addCard();
    void addReviewBar();
    void startRecord();
    void showTime();
    void askForName();
    bool saveStory(const std::string& name, const std::string& brief);

    const int maxSeconds_;
    const std::int64_t openedAt_;
    RecordingFlag isRecording_;
    double takeSeconds_ = 0;

    MenuItemToggle* recordButton_ = nullptr;
    Label* timeLabel_ = nullptr;
    DurationBar* durationBar = nullptr;
    Node* reviewBar_ = nullptr;
    MediaControls* controls_ = nullptr;
};
