// The first scene: waits until the story server answers, fetches newer resources, and goes on to the logo scene.
#pragma once

#include "engine/net/AssetManager.h"
#include "engine/scene/Scene.h"

class Label;

class HotUpdate : public Scene {
public:
    static HotUpdate* create() { return new HotUpdate; }

    void checkHotUpdateNetSuccess();
    void checkHotUpdateNetFail();

private:
    HotUpdate();

    void update(float dt) override { elapsedSeconds_ += dt; }

    void addUi();
    void checkNetFromServer(float dt);
    void checkVersionAndUpdate();
    void onUpdateEvent(const AssetEvent& event);
    void showProgress(const AssetEvent& event);
    void retryOrGiveUp();
    void onLoadEnd();
    void gotoLogoScene(float dt);

    AssetManager assets_;
    Label* status_ = nullptr;
    float elapsedSeconds_ = 0;
    int failedUpdates_ = 0;
};
