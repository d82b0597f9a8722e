#include "ui/ScrollHint.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "ui/Buttons.h"
#include "ui/MyButton.h"
#include "ui/Parts.h"

namespace {

// Just under the view's lower right corner, clear of the text and of a button in the middle beneath.
constexpr Vec2 kFromCorner{-34, -34};
constexpr float kHalfSize = 30;
// What the arrow keeps off: the thick border of a panel, or the rim of a box.
constexpr float kFrameBorder = 30;
constexpr Vec2 kBob{0, -8};
constexpr float kBobSeconds = 0.45f;
// Under the foot of a box that holds the list, the arrow keeps this far from its rim.
constexpr float kBelowRim = 6;
// How far below a list's foot a button still stands in the strip under it.
constexpr float kFootStrip = 150;
// Boxes drawn one around the other under the list, whose feet the arrow goes below in turn.
constexpr int kNestedBoxes = 3;

bool isPicture(const Node* node) {
    return dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSlice*>(node);
}

// The nearest picture around the view that holds it whole: its panel. The map goes from the view's parent to it.
struct Frame {
    const Node* picture = nullptr;
    Transform fromParent;
};

Frame frameAround(const ScrollView* view) {
    const Rect box{view->getPosition(), view->getViewSize()};
    Transform map;
    for (const Node* node = view->getParent(); node; node = node->getParent()) {
        const Rect around{{}, node->getContentSize()};
        const Rect held = map.apply(box);
        if (isPicture(node) && around.contains(held.origin) && around.contains({held.maxX(), held.maxY()}))
            return {node, map};
        map = node->getNodeToParent() * map;
    }
    return {};
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

Vec2 placeFor(const ScrollView* view, const Node* hint, Vec2 nudge);
std::vector<Weak<Node>> nextRowButtonsUnder(ScrollView* view);

class ScrollHint : public Node {
public:
    ScrollHint(ScrollView* view, Vec2 nudge) : view_(view), nudge_(nudge) {
        auto* arrow = add(makeSprite("scrollmore.png"));
        arrow->runAction(Act::forever(
            Act::sequence(Act::moveBy(kBobSeconds, kBob, Ease::InOut), Act::moveBy(kBobSeconds, -kBob, Ease::InOut))));
        scheduleUpdate();
        update(0);
    }

    void update(float) override {
        if (!view_) return removeFromParent();
        // The place is found once the screen around the view stands, which may be after the arrow is made.
        if (!isPlaced_ && isRunning()) {
            setPosition(placeFor(view_.get(), this, nudge_));
            nextRowButtons_ = nextRowButtonsUnder(view_.get());
            isPlaced_ = true;
        }
        // The offset reaches its largest value when the foot of the content is in view. A hidden view, such as a
        // tab's list while another tab is open, says nothing, and neither does a list under which the button to the
        // next row shows: that button already says that there is more below, and two marks pointing down under one
        // list would read as one.
        const bool givesWay =
            std::ranges::any_of(nextRowButtons_, [](const Weak<Node>& button) { return button && button->isShown(); });
        setVisible(isPlaced_ && view_->isVisible() && !givesWay &&
                   view_->getContentOffset().y < view_->maxContainerOffset().y - 1);
    }

private:
    Weak<ScrollView> view_;
    Vec2 nudge_;
    std::vector<Weak<Node>> nextRowButtons_;
    bool isPlaced_ = false;
};

// Whether a word or a button of the view's screen, outside the view, lies under `box` (in the window's coordinates),
// or the edge of a picture: the arrow stands beneath the view only on a ground that holds it whole, never across a
// rim, a strip or a tile. Other lists' arrows do not count.
bool coversSomething(const Node* node, const ScrollView* view, const Node* hint, const Rect& box) {
    if (node == view || node == hint || !node->isVisible() || dynamic_cast<const ScrollHint*>(node)) return false;
    const Rect shown = node->getWorldBox();
    if ((dynamic_cast<const Label*>(node) || dynamic_cast<const MyButton*>(node)) && shown.intersects(box)) return true;
    if (isPicture(node) && node->getOpacity() > 0 && shown.intersects(box) && !holds(shown, box)) return true;
    return std::ranges::any_of(node->getChildren(),
                               [&](const Node* child) { return coversSomething(child, view, hint, box); });
}

// The screen that a node stands on: the node right under the scene.
template <class AnyNode>
AnyNode* screenOf(AnyNode* node) {
    while (node->getParent() && node->getParent()->getParent()) node = node->getParent();
    return node;
}

bool isAncestorOf(const Node* node, const Node* of) {
    for (const Node* above = of->getParent(); above; above = above->getParent())
        if (above == node) return true;
    return false;
}

// The lowest foot, in the window's coordinates, of a box drawn around the list (a well, a plaque, a hollow) whose rim
// the arrow would lie across: the list stands inside it, and the arrow reaches below its foot.
std::optional<float> footCrossedBy(const Node* node, const ScrollView* view, const Rect& list, const Rect& arrow) {
    std::optional<float> foot;
    if (node == view || !node->isVisible()) return foot;
    if (isPicture(node) && node->getOpacity() > 0 && !isAncestorOf(node, view)) {
        const Rect box = node->getWorldBox();
        if (holds(box, list) && box.minY() > arrow.minY() && box.minY() < arrow.maxY()) foot = box.minY();
    }
    for (const Node* child : node->getChildren())
        if (const auto lower = footCrossedBy(child, view, list, arrow); lower && (!foot || *lower < *foot))
            foot = lower;
    return foot;
}

bool drawsNextRowPicture(const Node* node) {
    if (dynamic_cast<const Sprite*>(node) && node->describe() == kNextRowPicture) return true;
    return std::ranges::any_of(node->getChildren(), [](const Node* child) { return drawsNextRowPicture(child); });
}

bool isNextRowButton(const Node* node) {
    return dynamic_cast<const MyButton*>(node) && drawsNextRowPicture(node);
}

void collectNextRowButtons(Node* node, const Rect& list, std::vector<Weak<Node>>& found) {
    if (isNextRowButton(node)) {
        const Vec2 middle = node->getWorldBox().center();
        if (middle.x > list.minX() && middle.x < list.maxX() && middle.y < list.minY() &&
            middle.y > list.minY() - kFootStrip)
            found.emplace_back(node);
        return;
    }
    for (Node* child : node->getChildren()) collectNextRowButtons(child, list, found);
}

// The buttons to the next row of a list that stand in the strip under this list, shown or not.
std::vector<Weak<Node>> nextRowButtonsUnder(ScrollView* view) {
    std::vector<Weak<Node>> found;
    collectNextRowButtons(screenOf<Node>(view), view->getWorldBox(), found);
    return found;
}

// Under the view's lower right corner, or under the foot of a box drawn around the view; inside that corner, over the
// end of the rows, where the panel leaves no room beneath or a word, a button or a picture's edge of the screen stands
// there.
Vec2 placeFor(const ScrollView* view, const Node* hint, Vec2 nudge) {
    const Vec2 corner = view->getPosition() + Vec2{view->getViewSize().width, 0};
    Vec2 beneath = corner + kFromCorner + nudge;
    const Vec2 inside{beneath.x, corner.y - kFromCorner.y};
    const Transform toWorld = view->getParent()->getNodeToWorld();
    const Rect list = view->getWorldBox();
    // A box whose foot lies just under the list's: the arrow goes below its rim rather than across it.
    for (int box = 0; box < kNestedBoxes; ++box) {
        const Rect shown = toWorld.apply(Rect{beneath - Vec2{kHalfSize, kHalfSize}, {2 * kHalfSize, 2 * kHalfSize}});
        const auto foot = footCrossedBy(screenOf<const Node>(view), view, list, shown);
        if (!foot) break;
        const Vec2 under = view->getParent()->convertToNodeSpace({shown.center().x, *foot - kBelowRim});
        beneath.y = under.y - kHalfSize;
    }
    const Rect arrow{beneath - Vec2{kHalfSize, kHalfSize}, {2 * kHalfSize, 2 * kHalfSize}};
    if (const Frame frame = frameAround(view); frame.picture) {
        const Rect inner{{kFrameBorder, kFrameBorder},
                         {frame.picture->getWidth() - 2 * kFrameBorder, frame.picture->getHeight() - 2 * kFrameBorder}};
        if (!holds(inner, frame.fromParent.apply(arrow))) return inside;
    }
    const Rect shown = view->getParent()->getNodeToWorld().apply(arrow);
    return coversSomething(screenOf<const Node>(view), view, hint, shown) ? inside : beneath;
}

}  // namespace

void addScrollHint(ScrollView* view, Vec2 nudge) {
    auto* hint = new ScrollHint(view, nudge);
    view->getParent()->add(hint, placeFor(view, hint, nudge), view->getLocalZOrder() + 1);
}
