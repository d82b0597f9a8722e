// The base of a screen that lies over another: it slides in when it is shown, keeps touches and the wheel from what is
// below, quiets the hub, and closes once.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "ui/Slides.h"

class PanelLayer : public Layer {
public:
    // What lies under the panel. A blurred hub hides the hub's words, which a plain shade would leave sliced around the
    // panel; it is the shade where the hub has no picture of itself yet. The shade lies over a blurred picture of the
    // screen beneath as the panel opens, so that its words don't show sliced around the panel either.
    // `BlurredHubOrShade` is the blurred hub when the screen opens over the hub, and the shade over any other scene,
    // such as the player's.
    enum class Backdrop { None, Shade, BlurredHub, BlurredHubOrShade };

    // What slides. It is as large as the window, so its children are placed in window coordinates.
    Node* getPanel() const { return panel_; }
    // Slides out, and then removes the screen.
    void close() { Global::moveOut(panel_, this, moveType_); }
    bool isClosing() const { return Global::isMovingOut(this); }

protected:
    // A panel that asks the server for what it shows asks this long after it is built: once it stands on the scene,
    // where alone its timers run, so that a panel built and never shown asks nothing, and once it has slid in.
    static constexpr float kFirstRequestSeconds = Global::kSlideSeconds;

    explicit PanelLayer(Backdrop backdrop, MoveType moveType = MoveType::Grow);

    // For a screen that is simply there when it is shown.
    void skipEntrance() { hasEntered_ = true; }
    // For a screen as large as the one it opens over: the panels of the screens below are hidden while it is up, so
    // that their buttons don't show beside its own.
    void coverScreensBelow() { coversBelow_ = true; }

    // An override calls these too.
    void onEnter() override;
    void onExit() override;

    Node* const panel_;

private:
    MoveType moveType_;
    bool hasEntered_ = false;
    bool coversBelow_ = false;
    bool blursBeneath_ = false;
    std::vector<Weak<Node>> covered_;
};
