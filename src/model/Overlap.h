// Where two boxes meet.
#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace Global {

// Its width or height is negative when the boxes lie apart.
constexpr Rect intersectWithRect(const Rect& a, const Rect& b) {
    const Vec2 origin{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    return {origin, {std::min(a.maxX(), b.maxX()) - origin.x, std::min(a.maxY(), b.maxY()) - origin.y}};
}

}  // namespace Global
