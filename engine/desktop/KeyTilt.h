#pragma once

#include <algorithm>

namespace engine {

/// The tilt that the left and right arrow keys stand for, leaning towards full tilt while a key is held and
/// back to level when it is let go.
class KeyTilt {
public:
    static constexpr double kFull = 0.6;

    /// One step with the keys as they are: -1 left, 0 neither or both, 1 right. Returns the new tilt.
    double step(int direction) {
        const double wanted = kFull * direction;
        // Slow to lean and quick to level, so that a short press of an arrow key is a small correction.
        const double rate = (wanted - tilt_) * tilt_ < 0 ? kLevellingPerStep : kLeaningPerStep;
        tilt_ = std::clamp(wanted, tilt_ - rate, tilt_ + rate);
        return tilt_;
    }

private:
    static constexpr double kLeaningPerStep = 0.03;
    static constexpr double kLevellingPerStep = 0.1;

    double tilt_ = 0;
};

}  // namespace engine
