#include "engine/skeleton/Easing.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kHalvings = 14;

/// One coordinate of a cubic Bézier curve whose ends are 0 and 1.
float cubic(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

Easing Easing::stepped() {
    Easing easing;
    easing.shape_ = Shape::Stepped;
    return easing;
}

Easing Easing::bezier(Vec2 first, Vec2 second) {
    Easing easing;
    easing.shape_ = Shape::Bezier;
    // With both handles inside the interval time only moves forward, which the search below needs.
    easing.first_ = {std::clamp(first.x, 0.0f, 1.0f), first.y};
    easing.second_ = {std::clamp(second.x, 0.0f, 1.0f), second.y};
    return easing;
}

float Easing::progress(float time) const {
    if (shape_ == Shape::Linear) return time;
    if (shape_ == Shape::Stepped) return 0;

    float t = 0;
    float stride = 1;
    for (int i = 0; i < kHalvings; ++i) {
        stride /= 2;
        if (cubic(first_.x, second_.x, t + stride) <= time) t += stride;
    }
    return cubic(first_.y, second_.y, t);
}

}  // namespace engine
