// The click of every button, which must not end up in a narration.
#pragma once

namespace Global {

void playButtonEffect();

}  // namespace Global

// A recorder's "I am recording". While any of these is set, buttons are silent.
class RecordingFlag {
public:
    RecordingFlag() = default;
    RecordingFlag(const RecordingFlag&) = delete;
    RecordingFlag& operator=(const RecordingFlag&) = delete;
    ~RecordingFlag() { *this = false; }

    RecordingFlag& operator=(bool isRecording);
    operator bool() const { return isSet_; }

private:
    bool isSet_ = false;
};
