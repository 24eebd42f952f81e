#pragma once

#include <cmath>
#include <numbers>

namespace ms {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A point or an offset; y points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    /// The unit vector at a counter-clockwise angle from the x axis.
    static Vec2 fromAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr double dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }
    double distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Counter-clockwise from the x axis, in radians.
    double angle() const { return std::atan2(y, x); }

    /// The zero vector stays zero.
    Vec2 normalized() const {
        const double size = length();
        return size > 0 ? *this / size : Vec2{};
    }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Given by its lower left corner; its edges count as inside.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;

    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
};

/// A 2D affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform from(Vec2 position, double clockwiseDegrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A map that has collapsed (a scale of 0) inverts to one that sends every point far away.
    Transform inverse() const;
};

}  // namespace ms
