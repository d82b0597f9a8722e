// A window onto a larger container node, moved by dragging, flinging and the wheel. Placed by its lower left corner.
// The content offset is the container's position: y is 0 when its bottom shows, and negative further up.
#pragma once

#include "engine/widgets/Widget.h"

class ScrollView;

class ScrollViewDelegate {
public:
    // Comes from inside every call that moves the content, also past its ends.
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}

protected:
    ~ScrollViewDelegate() = default;
};

class ScrollView : public Widget {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // The container's content size is what can be scrolled through. Null gives an empty one.
    static ScrollView* create(Size viewSize, Node* container = nullptr) { return new ScrollView(viewSize, container); }
    // False when a scroll view around `node` hides that point of the window.
    static bool isInViewOfAncestors(const Node* node, Vec2 location);

    Node* getContainer() const { return container_; }
    Size getViewSize() const { return getContentSize(); }
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setBounceable(bool bounces) { bounces_ = bounces; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    // Ends a fling, and keeps within the limits unless a finger is pulling the content past them.
    void setContentOffset(Vec2 offset, bool animated = false);
    // The offsets that show the top right and the bottom left. Content smaller than the view rests at the top left.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void scrollToTop() { setContentOffset({maxContainerOffset().x, minContainerOffset().y}); }
    // Whether the finger on the view has moved far enough to scroll it.
    bool isDragging() const { return isDragging_; }

protected:
    ScrollView(Size viewSize, Node* container);

    // Whether the content follows a dragging finger that is at `location`.
    virtual bool followsFingerAt(Vec2 /*location*/) const { return true; }
    virtual void onScrolled();
    // Comes when a finger, a fling, a glide or the wheel has left the content where it stays.
    virtual void onRested() {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;

    bool isFlinging() const;
    // Where the content comes to rest once a finger has moved it to `offset`: within the limits, and for a list the
    // nearest place that shows whole rows.
    virtual Vec2 restingOffset(Vec2 offset) const { return withinLimits(offset); }
    // Where the wheel that would move the content from `from` to `wanted` lets it rest.
    virtual Vec2 wheelRestingOffset(Vec2 /*from*/, Vec2 wanted) const { return withinLimits(wanted); }
    Vec2 withinLimits(Vec2 offset) const;
    // Whether a finger, a fling or a glide is moving the content; it is at rest otherwise.
    bool isMoving() const { return isDragging_ || isGliding_ || isFlinging_; }

private:
    bool showsPoint(Vec2 location) const;
    Vec2 alongDirection(Vec2 move) const;
    void moveContent(Vec2 offset);
    void stopMoving();
    void flingUpdate(float dt);
    void glideTo(Vec2 offset);
    // Glides back within the limits; after a drag or a fling, to the resting place.
    void settle(bool afterFinger);
    void restAt(Vec2 offset);

    Node* container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    bool bounces_ = true;
    bool isDragging_ = false;
    bool isGliding_ = false;
    bool isFlinging_ = false;
    // Per step.
    Vec2 velocity_;
    double lastMoveSeconds_ = 0;
};
