/*
 * Carries the running state, the work and the drawing of a node through its tree. `enter` and
 * `exit` pass down from a parent to its children, and hooks called on the way may change the tree,
 * so those loops go over copies and check the parent again. Whatever gives a node work ends in
 * `noteWork`, which lists it with the director if it is running; otherwise `enter` does so later.
 * Children stay sorted by `z_`, which inserting and drawing both rely on.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace {

// The product is an int, so it does not overflow, and the division rounds down: 128 * 128 / 255
// gives 64. A factor of 255 changes nothing.
std::uint8_t multiply(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>(first * second / 255);
}

}  // namespace

Node::~Node() {
    if (busyIndex_ >= 0) Director::getInstance()->busyNodes_.leave(this);
    // Children that are held elsewhere outlive this node, and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (!child) return;
    child->detach();
    child->parent_ = this;
    insertChild(child);
    if (isRunning_) child->enter();
}

void Node::addChild(Node* child, ZOrder z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, ZOrder z, Tag tag) {
    if (!child) return;
    // Detaching comes before the new z, because the old parent's list is sorted by it. The
    // `detach` in the inner `addChild` then finds no parent and does nothing.
    child->detach();
    child->z_ = z.value;
    child->tag_ = tag.value;
    addChild(child);
}

void Node::insertChild(Node* child) {
    children_.insert(std::ranges::upper_bound(children_, child->z_, {}, [](Node* node) { return node->z_; }), child);
}

void Node::removeFromParent() {
    // A node without a parent keeps its actions and timers, even if it was detached earlier.
    if (!parent_) return;
    detach();
    cleanUp();
}

void Node::detach() {
    if (!parent_) return;
    exit();
    // An exit hook may have removed the node already.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChildByTag(Tag tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this) child->removeFromParent();
}

Node* Node::findChild(Tag tag) const {
    const auto found = std::ranges::find_if(children_, [tag](Node* child) { return child->hasTag(tag); });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(ZOrder z) {
    if (std::exchange(z_, z.value) == z.value || !parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertChild(this);
    // The nodes below move in the walk along with this one, and they may be busy even if it is
    // idle, so the whole order is renewed.
    if (isRunning_) Director::getInstance()->busyNodes_.reorder();
}

void Node::enter() {
    if (std::exchange(isRunning_, true)) return;
    isPaused_ = false;
    // Work kept through a `detach`, or given before the node ran, is listed here. `noteWork` needs
    // `isRunning_` to be set already.
    if (hasWork()) noteWork();
    onEnter();
    for (const auto& child : std::vector(children_))
        if (isRunning_ && child->parent_ == this) child->enter();
}

void Node::exit() {
    if (!std::exchange(isRunning_, false)) return;
    if (busyIndex_ >= 0) Director::getInstance()->busyNodes_.leave(this);
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this) child->exit();
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanUp();
}

Rect Node::getBoundingBox() const {
    return getNodeToParent().apply(Rect{{}, getContentSize()});
}

Rect Node::getWorldBox() const {
    return getNodeToWorld().apply(Rect{{}, getContentSize()});
}

bool Node::containsWorldPoint(Vec2 point) const {
    // The point is turned into the node's own coordinates, so a rotated node is tested by its true
    // outline and not by the larger box around it.
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(point));
}

Transform Node::getNodeToParent() const {
    const Vec2 pivot{anchor_.x * getWidth(), anchor_.y * getHeight()};
    auto transform =
        Transform::place(ignoresAnchorForPosition_ ? position_ + pivot : position_, rotation_, scale_.x, scale_.y);
    // Moves the origin so that the pivot lands on the placed point. With size 100 x 50, a centre
    // anchor and position (200, 100), the lower left corner comes to (150, 75), or to (100, 50) at
    // scale 2.
    transform.origin = transform.apply(-pivot);
    return transform;
}

Transform Node::getNodeToWorld() const {
    return parent_ ? parent_->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

bool Node::isShown() const {
    return isVisible_ && (!parent_ || parent_->isShown());
}

Color Node::getDisplayedColor() const {
    // Only the direct parent's flags count here. What comes from further up arrives through the
    // parent's own displayed colour, so a parent with neither flag cuts the chain.
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) return color_;
    const Color above = parent_->getDisplayedColor();
    Color color = color_;
    if (parent_->cascadesColor_)
        color = {multiply(color.r, above.r), multiply(color.g, above.g), multiply(color.b, above.b), color.a};
    if (parent_->cascadesOpacity_) color.a = multiply(color.a, above.a);
    return color;
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) const {
    if (!isVisible_) return;
    const Transform toWorld = parentToWorld * getNodeToParent();
    auto child = children_.begin();
    // The same iterator goes on after `draw`, which works because the negative z come first in the
    // list.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld);
}

void Node::runAction(ActionPtr action, Tag tag) {
    action->begin(this);
    actions_.push_back({std::move(action), tag});
    noteWork();
}

void Node::stopAllActions() {
    if (hasActions()) stopActionsIf([](const RunningAction&) { return true; });
}

void Node::stopActionByTag(Tag tag) {
    stopActionsIf([tag](const RunningAction& running) { return running.tag == tag; });
}

void Node::stopActionsIf(const std::function<bool(const RunningAction&)>& matches) {
    for (const auto& running : std::vector(actions_))
        if (matches(running)) running.action->end();
    // During `stepActions` ended actions stay in the list, since erasing one would shift the
    // places it counts by.
    if (!isSteppingActions_)
        std::erase_if(actions_, [](const RunningAction& running) { return running.action->isDone(); });
}

// An ended action may still be in the list while actions are stepped, so it is not counted.
bool Node::hasAction(Tag tag) const {
    return std::ranges::any_of(actions_,
                               [tag](const auto& running) { return running.tag == tag && !running.action->isDone(); });
}

// An action that starts meanwhile waits for the next step, and those that end are taken off at the end, so the list
// keeps its places while it is walked.
void Node::stepActions(float dt) {
    isSteppingActions_ = true;
    const std::size_t count = actions_.size();
    for (std::size_t index = 0; index < count && isActive(); ++index) {
        // This points to the action itself, which stays where it is when `runAction` makes the
        // list grow.
        Action* action = actions_[index].action.get();
        if (!action->isDone()) action->advance(dt);
    }
    isSteppingActions_ = false;
    std::erase_if(actions_, [](const RunningAction& running) { return running.action->isDone(); });
}

void Node::schedule(const TimerKey& key, Timers::Callback callback, float interval, int repeat) {
    timers_.schedule(key, std::move(callback), interval, repeat);
    noteWork();
}

void Node::scheduleOnce(const TimerKey& key, Timers::Callback callback, float delay) {
    timers_.scheduleOnce(key, std::move(callback), delay);
    noteWork();
}

// Calling this again for a listed node does nothing. There is no counterpart for work that ends:
// the next update of the busy list drops idle nodes.
void Node::noteWork() {
    if (isRunning_ && busyIndex_ < 0) Director::getInstance()->busyNodes_.join(this);
}

void Node::unscheduleAll() {
    timers_.clear();
    unscheduleUpdate();
}

TouchListener* Node::addTouchListener(TouchListener listener) {
    // Each listener has its own allocation, so the returned pointer stays good as more are added.
    return touchListeners_.emplace_back(std::make_unique<TouchListener>(std::move(listener))).get();
}

TouchListener* Node::swallowTouches() {
    return addTouchListener(
        {.onBegan = [](const Touch&) { return true; }, .onWheel = [](Vec2, float) { return true; }});
}
