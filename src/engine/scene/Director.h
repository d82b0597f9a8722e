// Owns the running scene and advances it in fixed steps. It needs no window.
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/BusyNodes.h"
#include "engine/scene/Node.h"

class Scene;

// The design resolution. A window of any size shows all of it.
inline constexpr Size kWinSize{1920, 1080};
inline constexpr Vec2 kWinCenter = kWinSize.center();
inline constexpr float kStepSeconds = 1.0f / 60;
// Sums of steps are a hair off the round durations that they are compared with.
inline constexpr double kTimeTolerance = 1e-4;

class Director {
public:
    static Director* getInstance();

    // Null before the first scene has started.
    Scene* getRunningScene() const;
    // Takes effect at the end of the step. Of several calls the last one holds.
    void replaceScene(Scene* scene);
    bool isReplacingScene() const { return nextScene_ != nullptr; }
    // Lies above every scene and outlives it: for what the device itself shows.
    Node* getOverlay();
    // For owners that are not nodes. These timers outlive every scene.
    Timers& timersOf(const void* owner) { return freeTimers_[owner]; }

    // Posted results, actions, updates, timers, the change of scene; last, what nobody holds is destroyed.
    void step();
    // As many steps as make up `seconds`, without waiting.
    void advance(float seconds);
    // The stepped clock.
    double getSeconds() const { return static_cast<double>(stepCount_) / 60; }
    void draw(Renderer& renderer) const;

    // In the background nothing moves, but posted results still arrive.
    void stopAnimation() { isAnimating_ = false; }
    void startAnimation() { isAnimating_ = true; }
    bool isAnimating() const { return isAnimating_; }

    // The scene stands still while the overlay goes on, as it would behind another app.
    void setSceneHeld(bool held) { isSceneHeld_ = held; }

    // Asks the frame loop to end.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }
    // Lets the scenes leave and destroys them. The director is then as new.
    void reset();

private:
    friend class Node;

    Director() = default;

    static void retire(Strong<Node>& root);
    void stepNodes();
    void changeScene();

    Strong<Node> scene_;
    Strong<Node> nextScene_;
    Strong<Node> overlay_;
    std::map<const void*, Timers> freeTimers_;
    BusyNodes busyNodes_;
    std::int64_t stepCount_ = 0;
    bool isAnimating_ = true;
    bool isSceneHeld_ = false;
    bool hasEnded_ = false;
};

inline Scene* runningScene() {
    return Director::getInstance()->getRunningScene();
}
