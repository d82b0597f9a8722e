// The base of everything on screen: a place in the tree, with its actions, timers and listeners.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/RefCounted.h"
#include "engine/base/Tag.h"
#include "engine/base/Transform.h"
#include "engine/input/Touch.h"
#include "engine/scene/Timers.h"

class Renderer;

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr Vec2 kAnchorLeft{0, 0.5f};
inline constexpr Vec2 kAnchorRight{1, 0.5f};
inline constexpr Vec2 kAnchorTop{0.5f, 1};
inline constexpr Vec2 kAnchorBottom{0.5f, 0};
inline constexpr Vec2 kAnchorTopLeft{0, 1};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};

class Node : public RefCounted {
public:
    static Node* create() { return new Node; }

    // The tree. Children are kept in drawing order: by z, and at equal z the later one on top.
    void addChild(Node* child);
    void addChild(Node* child, ZOrder z);
    void addChild(Node* child, ZOrder z, Tag tag);
    // Adds, places and hands the child back: auto* title = panel->add(Label::create(...), {0, 150});
    template <class T>
    T* add(T* child, Vec2 position = {}, ZOrder z = 0) {
        child->setPosition(position);
        addChild(child, z);
        return child;
    }
    // Ends the actions and timers of the node and of all below it.
    void removeFromParent();
    // Leaves the parent but keeps actions and timers, which go on once the node is added again.
    void detach();
    void removeChildByTag(Tag tag);
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    // Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Strong<Node>>& getChildren() const { return children_; }
    // The first direct child with the tag; null when there is none or it is of another class.
    template <class T = Node>
    T* getChildByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    // The nearest ancestor of the class, or null.
    template <class T>
    T* getAncestor() const {
        for (Node* node = parent_; node; node = node->parent_)
            if (auto* match = dynamic_cast<T*>(node)) return match;
        return nullptr;
    }

    int getTag() const { return tag_; }
    bool hasTag(Tag tag) const { return tag_ == tag.value; }
    void setTag(Tag tag) { tag_ = tag.value; }
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(ZOrder z);

    // Geometry. The position is where the anchor lies, counted from the parent's lower left.
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    // The position then places the lower left corner, and the anchor is only the pivot of scaling and turning.
    void setIgnoreAnchorForPosition(bool ignore) { ignoresAnchorForPosition_ = ignore; }
    virtual Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    // The middle of the content, in the node's own coordinates.
    Vec2 getCenter() const { return getContentSize().center(); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // In the parent's coordinates.
    virtual Rect getBoundingBox() const;
    // The content, in window coordinates.
    virtual Rect getWorldBox() const;
    bool containsWorldPoint(Vec2 point) const;
    Transform getNodeToParent() const;
    Transform getNodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorld().inverse().apply(world); }

    // Looks.
    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    // Visible, and under no hidden ancestor.
    bool isShown() const;
    // The tint. Its alpha is ignored; that is the opacity's job.
    Color getColor() const { return {color_.r, color_.g, color_.b}; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    std::uint8_t getOpacity() const { return color_.a; }
    void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    // Tint and opacity together with what cascades from above.
    Color getDisplayedColor() const;

    // Draws the children of negative z, the node, and then the other children.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld) const;
    // The text or the picture's name that the node shows, if any.
    virtual std::string describe() const { return {}; }

    // Life. Actions, timers and listeners work only while the node is in the running scene and not paused.
    bool isRunning() const { return isRunning_; }
    bool isPaused() const { return isPaused_; }
    bool isActive() const { return isRunning_ && !isPaused_; }
    // This node only, and not counted. Entering the scene ends a pause.
    virtual void pause() { isPaused_ = true; }
    virtual void resume() { isPaused_ = false; }

    void runAction(ActionPtr action, Tag tag = {});
    void stopAllActions();
    void stopActionByTag(Tag tag);
    bool hasAction(Tag tag) const;
    bool hasActions() const { return !actions_.empty(); }

    // schedule(&Hub::pollUpdate, 5) or schedule("poll", [](float) {}, 5). See Timers for the details.
    template <class Self>
    void schedule(void (Self::*method)(float), float interval = 0, int repeat = Timers::kForever) {
        schedule(TimerKey(method), bindTimer(method), interval, repeat);
    }
    template <class Self>
    void scheduleOnce(void (Self::*method)(float), float delay) {
        scheduleOnce(TimerKey(method), bindTimer(method), delay);
    }
    void schedule(const TimerKey& key, Timers::Callback callback, float interval = 0, int repeat = Timers::kForever);
    void scheduleOnce(const TimerKey& key, Timers::Callback callback, float delay);
    void unschedule(const TimerKey& key) { timers_.unschedule(key); }
    bool isScheduled(const TimerKey& key) const { return timers_.isScheduled(key); }
    void unscheduleAll();
    // `update` then runs once a step, before the timers of any node.
    void scheduleUpdate() {
        wantsUpdate_ = true;
        noteWork();
    }
    void unscheduleUpdate() { wantsUpdate_ = false; }
    virtual void update(float /*dt*/) {}

    // The result lives as long as the node, and can be changed later.
    TouchListener* addTouchListener(TouchListener listener);
    // Makes the node modal: what its children leave of a touch or a turn of the wheel reaches nothing below.
    TouchListener* swallowTouches();
    const std::vector<std::unique_ptr<TouchListener>>& getTouchListeners() const { return touchListeners_; }

protected:
    Node() = default;
    ~Node() override;

    // The node has entered the running scene; its children follow.
    virtual void onEnter() {}
    // The node is leaving the running scene, and still has its parent; its children have left.
    virtual void onExit() {}
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) const {}

private:
    friend class BusyNodes;
    friend class Director;

    struct RunningAction {
        std::shared_ptr<Action> action;
        Tag tag;
    };

    template <class Self>
    Timers::Callback bindTimer(void (Self::*method)(float)) {
        return [self = static_cast<Self*>(this), method](float dt) { (self->*method)(dt); };
    }
    Node* findChild(Tag tag) const;
    void insertChild(Node* child);
    void enter();
    void exit();
    void cleanUp();
    void stepActions(float dt);
    bool hasWork() const { return hasActions() || wantsUpdate_ || !timers_.isEmpty(); }
    // Enters a running node that has work in the director's list of busy nodes.
    void noteWork();
    void stopActionsIf(const std::function<bool(const RunningAction&)>& matches);

    Node* parent_ = nullptr;
    std::vector<Strong<Node>> children_;
    int tag_ = -1;
    int z_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;

    bool ignoresAnchorForPosition_ = false;
    bool isVisible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool isRunning_ = false;
    bool isPaused_ = false;
    bool wantsUpdate_ = false;
    bool isSteppingActions_ = false;
    // Where the node stands in the director's list of busy nodes, or -1.
    int busyIndex_ = -1;
    bool isJoiningBusy_ = false;

    std::vector<RunningAction> actions_;
    Timers timers_;
    std::vector<std::unique_ptr<TouchListener>> touchListeners_;
};
