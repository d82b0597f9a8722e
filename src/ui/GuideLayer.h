// One step of the tutorial: it darkens all but one control, points at it and explains it. A step counts as seen once it
// has left the stage. How each step looks is in GuideForm.cpp, and what follows it in routing/GuideChains.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

    // Where the fingertip lies in the hand's picture, from its centre, as the hand points left.
    static constexpr Vec2 kFingertip{-40.5f, 19.5f};
    // Where the tip of each bubble's tail lies in its picture, from the centre, unmirrored, and the middle of its root.
    static constexpr Vec2 kTailBelowTip{200, -125};
    static constexpr Vec2 kTailBesideTip{316, -62};
    static constexpr Vec2 kTailBelowRoot{146, -63};
    static constexpr Vec2 kTailBesideRoot{212, -26};

    GuideId getGuideId() const { return guide_; }
    // Null once it has gone.
    Node* getTarget() const { return target_; }
    // Opens the step that follows, on the same parent. Without a target the chain ends.
    void leadOn(GuideId next, Node* target) const;

    void update(float dt) override;

private:
    // A thing on show that the hand or the bubble would hide, with what hiding a unit of its area costs.
    struct Cover {
        Rect box;
        float weight;
        bool isOfTarget;
        bool isWord;
        // A button's own size, by which the tiles of a chooser or list find their like; none for other things.
        Size button{};

        bool operator==(const Cover&) const = default;
    };
    struct HandPose {
        float side;
        float turn;  // Degrees, clockwise, about the fingertip.
    };
    struct BubblePlace {
        Vec2 mirror{1, 1};
        Vec2 offset;            // From the point that the step explains.
        bool isShifted = true;  // Into the window, where it would stick out.
    };

    GuideLayer(GuideId guide, const std::string& text, Node* target, const std::string& stencilFrame);

    void onEnter() override;
    void onExit() override;

    void addClippingNode(const std::string& stencilFrame);
    void addFingerrAndContent(const std::string& text);
    void addMenuAndTouch();
    void followTarget();
    // The hand keeps its fingertip and turns about it, or comes from the other side, where that covers clearly less.
    void placeHand(Vec2 point, const std::vector<Cover>& covers, const Rect& window);
    // The bubble's own place, or one on any side of the hole whose tail ends near the hole and points at it, where that
    // covers clearly less of the hole, the hand and the words, buttons and pictures.
    void placeBubble(Vec2 point, const std::vector<Cover>& covers, const Rect& hole, const Rect& window);
    // While the target moves, the least covering place wins; once it rests, only one that covers clearly less.
    float steadiness(Vec2 point) const;
    // The world's things on show, in the layer's coordinates, and the guide's own button.
    std::vector<Cover> collectCovers() const;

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
    // Turns about the fingertip.
    Node* hand_ = nullptr;
    Node* speech_ = nullptr;
    Node* bubble_ = nullptr;
    Node* text_ = nullptr;
    Node* button_ = nullptr;
    TouchListener* listener_ = nullptr;
    int followedTouch_ = 0;
    bool isFollowing_ = false;
    bool isHit_ = false;
    bool isHoleOfPicture_ = false;
    HandPose handPose_{};
    BubblePlace bubblePlace_{};
    std::vector<Rect> handBoxes_;
    // Where the point was when the bubble was last placed, none at first, and what was on show then.
    std::optional<Vec2> restingPoint_;
    std::vector<Cover> placedCovers_;
};

namespace Global {

// Does nothing when `parent`, which lies at the window's origin, already shows that step.
void addGuideLayer(Node* parent, GuideId guide, const std::string& text, Node* target, const std::string& stencilFrame);

}  // namespace Global

// Opens a step with its own text and hole. Does nothing without a target.
void showGuide(Node* parent, GuideId guide, Node* target);
// The same, unless the user has seen the step. Tells whether it opened.
bool offerGuide(Node* parent, GuideId guide, Node* target);
