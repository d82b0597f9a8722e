// Shows a video, upright and as large as fits into a box. It is anchored at its centre.
#pragma once

#include "engine/media/Video.h"
#include "engine/nodes/Sprite.h"

class VideoView : public Sprite {
public:
    // Null when the file cannot be played.
    static VideoView* create(const std::string& path, Size box);

    Playback& getPlayback() { return *video_; }
    void update(float dt) override;

private:
    VideoView(std::unique_ptr<Video> video, Size box);

    std::unique_ptr<Video> video_;
    Size box_;
};
