/*
 * Builds, applies and inverts affine maps held as two axis vectors and an origin.
 */
#include "engine/base/Transform.h"

#include <numbers>

Transform Transform::place(Vec2 position, float degrees, float scaleX, float scaleY) {
    if (degrees == 0) return {{scaleX, 0}, {0, scaleY}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // With y up this turns clockwise: 90 degrees sends {1, 0} to about {0, -1}.
    return {Vec2{cosine, -sine} * scaleX, Vec2{sine, cosine} * scaleY, position};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 across = xAxis * box.size.width;
    const Vec2 up = yAxis * box.size.height;
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    // Each side moves the corner only by its negative parts. Sides {0, -4} and {2, 0} give {0,
    // -4}.
    const Vec2 toLowerLeft{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                           std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(box.origin) + toLowerLeft, size};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's origin is still zero here, so `apply` uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}
