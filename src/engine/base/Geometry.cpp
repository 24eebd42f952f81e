/*
 * Combines rectangles and builds, applies and inverts affine maps, with y pointing up.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace ms {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Where the two do not overlap, the upper corner is raised to the lower one, giving a size of
    // 0 instead of a negative one.
    return between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
}

Transform Transform::from(Vec2 position, double clockwiseDegrees, Vec2 scale) {
    if (clockwiseDegrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    // `fromAngle` turns counter-clockwise, hence the minus sign.
    const Vec2 axis = Vec2::fromAngle(-toRadians(clockwiseDegrees));
    return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values give the full extent whatever the turn or mirroring: a 10 by 4 rectangle
    // turned by 90 degrees becomes 4 by 10.
    const Size size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                    std::abs(b) * rect.width + std::abs(d) * rect.height};
    return Rect::around(apply(rect.center()), size);
}

Transform Transform::inverse() const {
    constexpr double kFarAway = 1e9;
    const double determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The inverse must undo the move first, so its own offset is the negated move passed through
    // the inverted scale and turn.
    const Vec2 origin = result.apply(Vec2{-tx, -ty});
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

}  // namespace ms
