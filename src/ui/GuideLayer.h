// One step of the tutorial: it darkens all but one control, points at it and explains it. A step counts as seen once it
// has left the stage. How each step looks is in GuideForm.cpp, and what follows it in routing/GuideChains.cpp.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "model/GuideId.h"
#include "model/ScreenTag.h"

struct GuideForm;

class GuideLayer : public Layer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Guide;
    static constexpr ZBand kZOrder = ZBand::Guide;

    // The hole has the shape of `stencilFrame`, or without one is a rounded box as large as the target.
    static GuideLayer* create(GuideId guide, const std::string& text, Node* target, const std::string& stencilFrame) {
        return new GuideLayer(guide, text, target, stencilFrame);
    }

    GuideId getGuideId() const { return guide_; }
    // Null once it has gone.
    Node* getTarget() const { return target_; }
    // Opens the step that follows, on the same parent. Without a target the chain ends.
    void leadOn(GuideId next, Node* target) const;

    void update(float dt) override;

private:
    GuideLayer(GuideId guide, const std::string& text, Node* target, const std::string& stencilFrame);

    void onEnter() override;
    void onExit() override;

    void addClippingNode(const std::string& stencilFrame);
    void addFingerrAndContent(const std::string& text);
    void addMenuAndTouch();
    void followTarget();
    // The bubble's own place, or the mirror of it that covers least of the target and of the words around.
    void placeBubble(Vec2 point);

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded();
    void nextDeal();
    // Defined in routing/.
    void continueChain();

    const GuideId guide_;
    const GuideForm& form_;
    Weak<Node> target_;
    Node* stencil_ = nullptr;
    Node* pointer_ = nullptr;
    Node* speech_ = nullptr;
    Node* bubble_ = nullptr;
    Node* text_ = nullptr;
    Node* button_ = nullptr;
    TouchListener* listener_ = nullptr;
    int followedTouch_ = 0;
    bool isFollowing_ = false;
    bool isHit_ = false;
    bool isHoleOfPicture_ = false;
};

namespace Global {

// Does nothing when `parent`, which lies at the window's origin, already shows that step.
void addGuideLayer(Node* parent, GuideId guide, const std::string& text, Node* target, const std::string& stencilFrame);

}  // namespace Global

// Opens a step with its own text and hole. Does nothing without a target.
void showGuide(Node* parent, GuideId guide, Node* target);
// The same, unless the user has seen the step. Tells whether it opened.
bool offerGuide(Node* parent, GuideId guide, Node* target);
