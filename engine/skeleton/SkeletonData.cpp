/*
 * Builds a placement's matrix, which scales first, then turns: scale (2, 1) at 90 degrees sends
 * (1, 0) to (0, 2) before `position` is added.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>
#include <numbers>

namespace engine {

Transform Placement::transform() const {
    const double radians = rotation * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

}  // namespace engine
