// A 2D affine map: (x, y) goes to origin + x * xAxis + y * yAxis.
#pragma once

#include "engine/base/Geometry.h"

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise, then moves.
    static Transform place(Vec2 position, float degrees = 0, float scaleX = 1, float scaleY = 1);

    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // The smallest upright box around the mapped one.
    Rect apply(const Rect& box) const;
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
    // A map that flattens the plane has no inverse; the result then sends every point far away.
    Transform inverse() const;
};
