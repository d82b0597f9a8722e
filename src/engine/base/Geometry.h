// Points, sizes and boxes in design units. y runs up.
#pragma once

#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any numbers, so that {column * 120, 40} needs no casts.
    constexpr Vec2(auto xValue, auto yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    // Spares the square root when distances are only compared, provided the limit is squared too:
    // {3, 4} gives 25 here and 5 from `length`.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto widthValue, auto heightValue)
        : width(static_cast<float>(widthValue)), height(static_cast<float>(heightValue)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // The middle relative to the lower left corner, so it becomes a position only once an origin
    // is added.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

// The far edges are derived from the origin and size, which assumes a size that is not negative:
// with a negative width, maxX lies below minX and `contains` is false for every point.
struct Rect {
    Vec2 origin;  // The lower left corner.
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    // An origin of {10, 20} and a size of {100, 40} give {60, 40}.
    constexpr Vec2 center() const { return origin + size.center(); }

    // Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        // On both axes, each box must start no later than the other ends. Spans 0 to 10 and 10 to
        // 20 share the edge at 10, so they intersect.
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
};
