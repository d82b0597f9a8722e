// Plays a video inside a node of the screen that asked for it. It ends with that node.
#pragma once

#include "engine/media/VideoView.h"
#include "host/desktop/DesktopPlayer.h"

class VideoPlayer : public DesktopPlayer {
public:
    VideoPlayer() : DesktopPlayer("video") {}
    ~VideoPlayer() override { VideoPlayer::close(); }

    void setStage(Node* stage) { stage_ = stage; }

private:
    bool open(const std::string& path) override;
    void close() override;
    Playback* playback() override { return view_ ? &view_->getPlayback() : nullptr; }
    void reportLoading(bool succeeded) override;

    Weak<Node> stage_;
    Weak<VideoView> view_;
};
