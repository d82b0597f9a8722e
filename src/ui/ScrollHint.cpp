#include "ui/ScrollHint.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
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
            isPlaced_ = true;
        }
        // The offset reaches its largest value when the foot of the content is in view. A hidden view, such as a
        // tab's list while another tab is open, says nothing.
        setVisible(isPlaced_ && view_->isVisible() && view_->getContentOffset().y < view_->maxContainerOffset().y - 1);
    }

private:
    Weak<ScrollView> view_;
    Vec2 nudge_;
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

const Node* screenOf(const Node* node) {
    while (node->getParent() && node->getParent()->getParent()) node = node->getParent();
    return node;
}

// Under the view's lower right corner; inside that corner, over the end of the rows, where the panel leaves no room
// beneath the view or a word, a button or a picture's edge of the screen stands there.
Vec2 placeFor(const ScrollView* view, const Node* hint, Vec2 nudge) {
    const Vec2 corner = view->getPosition() + Vec2{view->getViewSize().width, 0};
    const Vec2 beneath = corner + kFromCorner + nudge;
    const Vec2 inside{beneath.x, corner.y - kFromCorner.y};
    const Rect arrow{beneath - Vec2{kHalfSize, kHalfSize}, {2 * kHalfSize, 2 * kHalfSize}};
    if (const Frame frame = frameAround(view); frame.picture) {
        const Rect inner{{kFrameBorder, kFrameBorder},
                         {frame.picture->getWidth() - 2 * kFrameBorder, frame.picture->getHeight() - 2 * kFrameBorder}};
        if (!holds(inner, frame.fromParent.apply(arrow))) return inside;
    }
    const Rect shown = view->getParent()->getNodeToWorld().apply(arrow);
    return coversSomething(screenOf(view), view, hint, shown) ? inside : beneath;
}

}  // namespace

void addScrollHint(ScrollView* view, Vec2 nudge) {
    auto* hint = new ScrollHint(view, nudge);
    view->getParent()->add(hint, placeFor(view, hint, nudge), view->getLocalZOrder() + 1);
}
