// The application delegate: starts the first scene, and keeps sound and the online state in step with whether the app
// is on screen.
#pragma once

#include "engine/platform/Application.h"

class StoryApp : public Application {
public:
    static constexpr char kWindowTitle[] = "story";

    StoryApp();

private:
    GlAttributes getGlAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onShutDown() override;

    int savedOnLine_ = 0;
};
