#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or an offset in design points; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its bottom left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) { return at(center - size.center(), size); }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// An empty rectangle contains no point.
    constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }

    /// True when the two overlap or touch.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
                std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). Double precision keeps things steady on screen when
/// a camera has travelled millions of points.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 point) const {
        return {static_cast<float>(a * point.x + c * point.y + tx),
                static_cast<float>(b * point.x + d * point.y + ty)};
    }

    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A transform that flattens the plane has no inverse; its "inverse" maps everything far away, so that
    /// nothing scaled to zero is ever hit.
    Transform inverse() const;
};

}  // namespace engine
