/*
 * Computes the box around a transformed rectangle and the inverse of a transform, both in double
 * precision.
 */
#include "engine/base/Geometry.h"

namespace engine {

// Negative products move the left or bottom edge: mirrored by `a` = -1, a rectangle from 0 to 10
// starts at -10 and stays 10 wide.
Rect Transform::bounds(const Rect& rect) const {
    const double left =
        a * rect.x + c * rect.y + tx + std::min(0.0, a * rect.width) + std::min(0.0, c * rect.height);
    const double bottom =
        b * rect.x + d * rect.y + ty + std::min(0.0, b * rect.width) + std::min(0.0, d * rect.height);
    return {static_cast<float>(left), static_cast<float>(bottom),
            static_cast<float>(std::abs(a * rect.width) + std::abs(c * rect.height)),
            static_cast<float>(std::abs(b * rect.width) + std::abs(d * rect.height))};
}

Transform Transform::inverse() const {
    constexpr double kFarAway = -1e9;
    const double det = a * d - b * c;
    // A determinant this small would make the divisions below overflow or lose all meaning.
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
