// A node that answers one finger at a time. Hidden, under a hidden ancestor or disabled, it takes nothing.
#pragma once

#include "engine/scene/Node.h"

class Widget : public Node {
public:
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    // Whether a touch that the widget takes is kept from what lies below. It is, unless said otherwise.
    void setSwallowTouches(bool swallows) { listener_->swallows = swallows; }

protected:
    Widget();

    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    // Also comes in place of the end when the widget was hidden or disabled under the finger.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }

    // From the moment a touch has been taken until it ends.
    bool isTracking() const { return isTracking_; }

private:
    bool takesInput() const { return isEnabled_ && isShown(); }
    void finishTouch(const Touch& touch, bool isCancelled);

    TouchListener* listener_;
    bool isEnabled_ = true;
    bool isTracking_ = false;
};
