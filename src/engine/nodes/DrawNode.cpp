/*
 * Stores each shape as a rounded box with a placement, and turns the boxes into triangles on every
 * draw. Segments, dots, rectangles and borders differ only in the box they add. drawShape traces
 * the box at several offsets and joins the outlines with bands, or fills the innermost one.
 */
#include "engine/nodes/DrawNode.h"

#include <numbers>

#include "engine/graphics/Renderer.h"

namespace {

constexpr int kMaxCornerSteps = 24;

// A closed line around a rounded box, and the colour there.
struct Contour {
    // Contours of one shape have equally many points in the same order, which addBand relies on.
    std::vector<Vec2> points;
    Color color;
};

// The edge of a rounded box around the origin, moved outwards by `offset`.
std::vector<Vec2> traceEdge(Size size, float cornerRadius, float offset, int cornerSteps) {
    // An inward offset larger than the box flattens it to a line or a point instead of turning it
    // inside out.
    const Vec2 half{std::max(size.width / 2 + offset, 0.0f), std::max(size.height / 2 + offset, 0.0f)};
    // The radius changes with the offset, which keeps the outlines parallel: a radius of 4 becomes
    // 3.5 at an offset of -0.5.
    const float radius = std::clamp(cornerRadius + offset, 0.0f, std::min(half.x, half.y));
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center{kCorners[corner].x * (half.x - radius), kCorners[corner].y * (half.y - radius)};
        // Both ends of the arc are included, so the result has 4 * (cornerSteps + 1) points even
        // where a radius of 0 makes them coincide. `cornerSteps` must be at least 1.
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = (corner + static_cast<float>(step) / cornerSteps) * std::numbers::pi_v<float> / 2;
            points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

void addBand(std::vector<Renderer::Corner>& triangles, const Contour& outer, const Contour& inner) {
    // `before` starts at the last point, so the first pair closes the ring.
    for (std::size_t here = 0, before = outer.points.size() - 1; here < outer.points.size(); before = here++) {
        const Renderer::Corner first{outer.points[before], outer.color};
        const Renderer::Corner opposite{inner.points[here], inner.color};
        triangles.insert(triangles.end(), {first, {outer.points[here], outer.color}, opposite});
        triangles.insert(triangles.end(), {first, opposite, {inner.points[before], inner.color}});
    }
}

void addFill(std::vector<Renderer::Corner>& triangles, const Contour& contour) {
    const auto& [points, color] = contour;
    // A fan from the first point covers the outline because a rounded box is convex.
    for (std::size_t index = 2; index < points.size(); ++index)
        triangles.insert(triangles.end(), {{points[0], color}, {points[index - 1], color}, {points[index], color}});
}

Color multiplied(Color a, Color b) {
    const auto product = [](int first, int second) { return static_cast<std::uint8_t>(first * second / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    const float length = from.distance(to);
    // A segment without length has no direction, and any will do. drawDot depends on this: its box
    // is a square with corners of half its side, which is a circle.
    const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
    // From (0, 0) to (10, 0) with radius 2 the box is 14 by 4 around (5, 0), and its corners form
    // the round ends.
    shapes_.push_back(
        {{along, {-along.y, along.x}, (from + to) / 2}, {length + 2 * radius, 2 * radius}, radius, color});
}

void DrawNode::drawDot(Vec2 center, float radius, Color color) {
    drawSegment(center, center, radius, color);
}

void DrawNode::drawRoundedRect(Rect box, float cornerRadius, Color color) {
    drawRoundedBorder(box, cornerRadius, 0, color);
}

void DrawNode::drawRoundedBorder(Rect box, float cornerRadius, float width, Color color) {
    shapes_.push_back({{.origin = box.center()}, box.size, cornerRadius, color, width});
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) const {
    const Color tint = getDisplayedColor();
    for (const Shape& shape : shapes_)
        drawShape(renderer, shape, toWorld * shape.placement, multiplied(shape.color, tint));
}

// An edge is smooth because it fades out over the width of one pixel.
void DrawNode::drawShape(Renderer& renderer, const Shape& shape, const Transform& toWorld, Color color) {
    if (color.a == 0 || !renderer.isVisible(toWorld.apply(Rect{-shape.size.center(), shape.size}))) return;
    const float pixelsPerUnit = renderer.getPixelsPerUnit() * (toWorld.xAxis.length() + toWorld.yAxis.length()) / 2;
    // Half a pixel in the shape's own units. With 2 pixels per unit it is 0.25, so the fade runs
    // from 0.25 inside the true edge to 0.25 outside it.
    const float halfPixel = 0.5f / pixelsPerUnit;
    const float radiusInPixels = std::max(shape.cornerRadius * pixelsPerUnit, 0.0f);
    // Larger corners get more steps: a radius of 16 pixels gives 1 + 6 = 7.
    const int steps = std::min(1 + static_cast<int>(1.5f * std::sqrt(radiusInPixels)), kMaxCornerSteps);
    const auto contour = [&](float offset, Color colorThere) {
        return Contour{traceEdge(shape.size, shape.cornerRadius, offset, steps), colorThere};
    };

    std::vector<Renderer::Corner> triangles;
    const Contour edge = contour(-halfPixel, color);
    addBand(triangles, contour(halfPixel, kTransparent), edge);
    if (shape.borderWidth > 0) {
        // With a width of 3 and a half pixel of 0.25, the inner fade runs from -2.75 to -3.25,
        // centred on 3. The minimum keeps a border thinner than a pixel from crossing its outer
        // edge.
        const float innerOffset = std::min(halfPixel - shape.borderWidth, -halfPixel);
        const Contour innerEdge = contour(innerOffset, color);
        addBand(triangles, edge, innerEdge);
        addBand(triangles, innerEdge, contour(innerOffset - 2 * halfPixel, kTransparent));
    } else {
        addFill(triangles, edge);
    }
    renderer.fillTriangles(triangles, toWorld);
}
