#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// How a value travels from one key to the next. Linear unless made otherwise.
class Easing {
public:
    /// Holds the first key's value until the next key.
    static Easing stepped();
    /// A cubic Bézier curve from (0, 0) to (1, 1) with these two handles; x is time, y is progress.
    static Easing bezier(Vec2 first, Vec2 second);

    /// The progress made after `time`, a fraction of the way between the two keys.
    float progress(float time) const;

private:
    enum class Shape { Linear, Stepped, Bezier };

    Shape shape_ = Shape::Linear;
    Vec2 first_, second_;
};

}  // namespace engine
