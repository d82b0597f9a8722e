#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ClipBox.h"

namespace {

constexpr float kDragThreshold = 14;
// The part of a finger's move that content past its end follows.
constexpr float kOverscrollFactor = 0.35f;
// The part of a fling's speed that is left after a step.
constexpr float kFriction = 0.95f;
constexpr float kOverscrollFriction = 0.45f;
constexpr float kRestingSpeed = 1;
constexpr float kMaxSpeed = 120;
// A finger that rests this long before it is lifted flings nothing.
constexpr double kFlingSeconds = 0.1;
constexpr float kGlideSeconds = 0.15f;
constexpr float kWheelStep = 110;

enum class ActionTag { Glide };

// Scales each part of `move` along which `excess` is not zero.
Vec2 damp(Vec2 move, Vec2 excess, float factor) {
    return {excess.x == 0 ? move.x : move.x * factor, excess.y == 0 ? move.y : move.y * factor};
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : container_(container ? container : Node::create()) {
    setContentSize(viewSize);
    setIgnoreAnchorForPosition(true);
    setSwallowTouches(false);
    container_->setAnchorPoint(kAnchorBottomLeft);
    add(ClipBox::create(viewSize))->add(container_);
}

bool ScrollView::isInViewOfAncestors(const Node* node, Vec2 location) {
    const auto* view = node->getAncestor<ScrollView>();
    return !view || view->showsPoint(location);
}

bool ScrollView::showsPoint(Vec2 location) const {
    return containsWorldPoint(location) && isInViewOfAncestors(this, location);
}

Vec2 ScrollView::minContainerOffset() const {
    return {std::min(0.f, getWidth() - container_->getWidth()), getHeight() - container_->getHeight()};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, std::max(0.f, minContainerOffset().y)};
}

Vec2 ScrollView::alongDirection(Vec2 move) const {
    return {direction_ == Direction::Vertical ? 0 : move.x, direction_ == Direction::Horizontal ? 0 : move.y};
}

Vec2 ScrollView::withinLimits(Vec2 offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x),
            direction_ == Direction::Horizontal ? 0 : std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    stopMoving();
    if (animated) return glideTo(withinLimits(offset));
    moveContent(isDragging_ ? offset : withinLimits(offset));
}

void ScrollView::moveContent(Vec2 offset) {
    container_->setPosition(bounces_ ? offset : withinLimits(offset));
    onScrolled();
}

void ScrollView::onScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopMoving() {
    velocity_ = {};
    isFlinging_ = isGliding_ = false;
    unschedule(&ScrollView::flingUpdate);
    stopActionByTag(ActionTag::Glide);
}

bool ScrollView::isFlinging() const {
    return velocity_.length() > 4 * kRestingSpeed;
}

void ScrollView::flingUpdate(float) {
    const Vec2 offset = getContentOffset() + velocity_;
    velocity_ = damp(velocity_ * kFriction, offset - withinLimits(offset), kOverscrollFriction);
    moveContent(offset);
    if (velocity_.length() < kRestingSpeed) settle(true);
}

void ScrollView::glideTo(Vec2 offset) {
    const auto prepare = [this, offset](Node*) -> Act::Tween {
        return [this, offset, from = getContentOffset()](float fraction) {
            moveContent(offset + (from - offset) * (1 - fraction));
        };
    };
    isGliding_ = true;
    // The last move of the glide is made while it still runs; the content is at rest once it has ended.
    runAction(Act::sequence(Act::tween(kGlideSeconds, prepare, Ease::Out), Act::call([this] {
                                isGliding_ = false;
                                onRested();
                            })),
              ActionTag::Glide);
}

void ScrollView::settle(bool afterFinger) {
    const Vec2 offset = getContentOffset();
    restAt(afterFinger ? restingOffset(offset) : withinLimits(offset));
}

void ScrollView::restAt(Vec2 offset) {
    stopMoving();
    if (offset != getContentOffset()) return glideTo(offset);
    onRested();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!showsPoint(touch.location)) return false;
    stopMoving();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    if (!isDragging_) {
        // The move that crosses the threshold only arms the drag, so the content does not jump.
        isDragging_ = alongDirection(point - convertToNodeSpace(touch.start)).length() >= kDragThreshold;
        return;
    }
    if (!followsFingerAt(touch.location)) return;

    const Vec2 offset = getContentOffset();
    const Vec2 move = damp(alongDirection(point - convertToNodeSpace(touch.previous)), offset - withinLimits(offset),
                           kOverscrollFactor);
    const double now = Director::getInstance()->getSeconds();
    const double seconds = now - std::exchange(lastMoveSeconds_, now);
    // A mouse reports several moves in one step.
    velocity_ = seconds > 0 ? move * static_cast<float>(kStepSeconds / seconds) : velocity_ + move;
    moveContent(offset + move);
}

void ScrollView::onTouchEnded(const Touch&) {
    // A tap, also one that stops a fling, leaves the content where it is.
    const bool wasDragged = std::exchange(isDragging_, false);
    const float speed = velocity_.length();
    if (speed < kRestingSpeed || Director::getInstance()->getSeconds() - lastMoveSeconds_ > kFlingSeconds)
        return settle(wasDragged);
    velocity_ = velocity_ * std::min(1.f, kMaxSpeed / speed);
    isFlinging_ = true;
    schedule(&ScrollView::flingUpdate);
}

void ScrollView::onTouchCancelled(const Touch&) {
    settle(std::exchange(isDragging_, false));
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!showsPoint(location)) return false;
    if (isTracking()) return true;
    const Vec2 step = direction_ == Direction::Horizontal ? Vec2{kWheelStep, 0} : Vec2{0, -kWheelStep};
    const Vec2 from = withinLimits(getContentOffset());
    const Vec2 wanted = from + step * notches;
    const Vec2 allowed = withinLimits(wanted);
    const Vec2 rest = wheelRestingOffset(from, wanted);
    // It overshoots as a finger does, which is what makes a list ask for more rows.
    moveContent(wanted == allowed ? rest : allowed + (wanted - allowed) * kOverscrollFactor);
    restAt(rest);
    return true;
}
