// A finger on the screen, and what a node listens to it with. Points are in window coordinates.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
    // How far the finger is from where it came down, squared.
    float travelSquared() const { return (location - start).lengthSquared(); }
};

struct TouchListener {
    // Answers whether the listener takes the touch; only then it hears the rest of it. Visibility plays no part.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    // Also comes in place of the end when the node has been paused or removed in the meantime.
    std::function<void(const Touch&)> onCancelled;
    // The mouse wheel, in notches away from the user. True ends its way.
    std::function<bool(Vec2 location, float notches)> onWheel;
    // A touch that was taken goes to nothing below.
    bool swallows = true;
    bool isEnabled = true;
};
