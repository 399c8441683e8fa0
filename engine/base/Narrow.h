#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// A plain cast of a number that does not fit is undefined, and files can hold any number.

/// Truncates towards zero, stopping at the ends of the range. Not-a-number gives 0.
inline int narrowToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Rounds to single precision; a finite number stays finite.
inline float narrowToFloat(double value) {
    using Limits = std::numeric_limits<float>;
    if (std::isfinite(value)) value = std::clamp<double>(value, Limits::lowest(), Limits::max());
    return static_cast<float>(value);
}

}  // namespace engine
