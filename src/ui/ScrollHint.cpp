#include "ui/ScrollHint.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "ui/Parts.h"

namespace {

// Just under the view's lower right corner, clear of the text and of a button in the middle beneath.
constexpr Vec2 kFromCorner{-34, -34};
constexpr float kHalfSize = 30;
// What the arrow keeps off: the thick border of a panel, or the rim of a box.
constexpr float kFrameBorder = 30;
constexpr Vec2 kBob{0, -8};
constexpr float kBobSeconds = 0.45f;

// The nearest picture around the view that holds it whole: a panel, or the box of a list. The map goes from the
// view's parent to that picture.
struct Frame {
    const Node* picture = nullptr;
    Transform fromParent;
};

Frame frameAround(const ScrollView* view) {
    const Node* parent = view->getParent();
    const Rect box{view->getPosition(), view->getViewSize()};
    Transform map;
    for (const Node* node = parent; node; node = node->getParent()) {
        const bool isPicture = dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSlice*>(node) ||
                               dynamic_cast<const LayerColor*>(node);
        const Rect around{{}, node->getContentSize()};
        const Rect held = map.apply(box);
        if (isPicture && around.contains(held.origin) && around.contains({held.maxX(), held.maxY()}))
            return {node, map};
        map = node->getNodeToParent() * map;
    }
    return {};
}

// Where the frame leaves no room under the view's corner, the arrow stands inside that corner, over the end of the
// rows; the lists that have such a frame keep their corner free.
Vec2 placeFor(const ScrollView* view, Vec2 nudge) {
    const Vec2 corner = view->getPosition() + Vec2{view->getViewSize().width, 0};
    const Vec2 beneath = corner + kFromCorner + nudge;
    const Frame frame = frameAround(view);
    if (!frame.picture) return beneath;
    const Rect inner{{kFrameBorder, kFrameBorder},
                     {frame.picture->getWidth() - 2 * kFrameBorder, frame.picture->getHeight() - 2 * kFrameBorder}};
    const Rect arrow =
        frame.fromParent.apply(Rect{beneath - Vec2{kHalfSize, kHalfSize}, {2 * kHalfSize, 2 * kHalfSize}});
    const bool fits = inner.contains(arrow.origin) && inner.contains({arrow.maxX(), arrow.maxY()});
    return fits ? beneath : Vec2{beneath.x, corner.y - kFromCorner.y};
}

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
            setPosition(placeFor(view_.get(), nudge_));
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

}  // namespace

void addScrollHint(ScrollView* view, Vec2 nudge) {
    auto* hint = new ScrollHint(view, nudge);
    view->getParent()->add(hint, placeFor(view, nudge), view->getLocalZOrder() + 1);
}
