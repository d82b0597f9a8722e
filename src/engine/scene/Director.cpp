#include "engine/scene/Director.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace {

// A closed screen leaves much of the heap free in pieces between blocks that live on, and the C library keeps those
// pages with the process for whatever it serves next. Given back as the screen changes, they go to whoever needs
// memory, and come back only as the next screen needs them.
void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

Scene* Director::getRunningScene() const {
    return static_cast<Scene*>(scene_.get());
}

void Director::replaceScene(Scene* scene) {
    if (scene) nextScene_ = scene;
}

Node* Director::getOverlay() {
    if (!overlay_) {
        overlay_ = Layer::create();
        overlay_->enter();
    }
    return overlay_;
}

void Director::step() {
    ++stepCount_;
    Audio::step(kStepSeconds);
    MainThread::runPosted();
    if (isAnimating_) stepNodes();
    const bool isChanging = isReplacingScene();
    changeScene();
    RefCounted::collect();
    if (isChanging) returnFreePages();
}

void Director::advance(float seconds) {
    for (auto steps = std::lround(std::ceil((seconds - kTimeTolerance) * 60)); steps > 0; --steps) step();
}

void Director::stepNodes() {
    Node* const roots[] = {scene_, overlay_};
    std::span<Node* const> stepped = busyNodes_.update(roots);
    if (isSceneHeld_) stepped = busyNodes_.below(overlay_);
    // A copy: what the nodes do may change the list, and a node taken off in this step is still alive until its end.
    const std::vector<Node*> busy(stepped.begin(), stepped.end());
    for (Node* node : busy)
        if (node->hasActions()) node->stepActions(kStepSeconds);
    for (Node* node : busy)
        if (node->wantsUpdate_ && node->isActive()) node->update(kStepSeconds);
    for (Node* node : busy)
        if (!node->timers_.isEmpty()) node->timers_.step(kStepSeconds, [node] { return node->isActive(); });
    for (auto& [owner, timers] : freeTimers_) timers.step(kStepSeconds);
}

// The root stays in place while its exit hooks run, so that they can still look around in it.
void Director::retire(Strong<Node>& root) {
    if (!root) return;
    root->exit();
    root->cleanUp();
    root = nullptr;
}

void Director::changeScene() {
    if (!nextScene_) return;
    Input::cancelTouches();
    retire(scene_);
    scene_ = std::exchange(nextScene_, nullptr);
    scene_->enter();
}

void Director::draw(Renderer& renderer) const {
    if (scene_) scene_->visit(renderer, {});
    if (overlay_) overlay_->visit(renderer, {});
}

void Director::reset() {
    // Destructors may look for the running scene, so an empty one stands in for it.
    replaceScene(Scene::create());
    changeScene();
    retire(overlay_);
    RefCounted::collect();

    retire(scene_);
    Input::reset();
    Audio::shutDown();
    MainThread::discardPosted();
    *this = Director();
    RefCounted::collect();
}
