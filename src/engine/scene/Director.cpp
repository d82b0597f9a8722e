#include "engine/scene/Director.h"

#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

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
    changeScene();
    RefCounted::collect();
}

void Director::advance(float seconds) {
    for (auto steps = std::lround(std::ceil((seconds - kTimeTolerance) * 60)); steps > 0; --steps) step();
}

void Director::collectBusy(Node* node, std::vector<Node*>& busy) {
    if (!node) return;
    if (node->hasActions() || node->wantsUpdate_ || !node->timers_.isEmpty()) busy.push_back(node);
    for (Node* child : node->children_) collectBusy(child, busy);
}

void Director::stepNodes() {
    std::vector<Node*> busy;
    if (!isSceneHeld_) collectBusy(scene_, busy);
    collectBusy(overlay_, busy);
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
