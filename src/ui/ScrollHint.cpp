#include "ui/ScrollHint.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "ui/Parts.h"

namespace {

// Just under the view's lower right corner, clear of the text and of a button in the middle beneath.
constexpr Vec2 kFromCorner{-34, -34};
constexpr Vec2 kBob{0, -8};
constexpr float kBobSeconds = 0.45f;

class ScrollHint : public Node {
public:
    explicit ScrollHint(ScrollView* view) : view_(view) {
        auto* arrow = add(makeSprite("scrollmore.png"));
        arrow->runAction(Act::forever(
            Act::sequence(Act::moveBy(kBobSeconds, kBob, Ease::InOut), Act::moveBy(kBobSeconds, -kBob, Ease::InOut))));
        scheduleUpdate();
        update(0);
    }

    void update(float) override {
        if (!view_) return removeFromParent();
        // The offset reaches its largest value when the foot of the content is in view. A hidden view, such as a
        // tab's list while another tab is open, says nothing.
        setVisible(view_->isVisible() && view_->getContentOffset().y < view_->maxContainerOffset().y - 1);
    }

private:
    Weak<ScrollView> view_;
};

}  // namespace

void addScrollHint(ScrollView* view, Vec2 nudge) {
    const Vec2 foot = view->getPosition() + Vec2{view->getViewSize().width, 0} + kFromCorner + nudge;
    view->getParent()->add(new ScrollHint(view), foot, view->getLocalZOrder() + 1);
}
