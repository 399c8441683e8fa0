#pragma once

#include <algorithm>

#include "engine/base/Clock.h"

namespace engine {

/// Turns the real time between drawn frames into whole steps, sixty a second on any display.
class StepPacer {
public:
    static constexpr int kMostStepsAFrame = 4;

    /// The steps to run, now that `seconds` more have passed. Time beyond the most is not caught up.
    int advance(double seconds) {
        owed_ = std::min<double>(owed_ + seconds * kStepsPerSecond, kMostStepsAFrame);
        // The first step may be half a step early, so that jitter on a 60 Hz display never makes frames
        // alternate between none and two.
        const int steps = owed_ < 0.5 ? 0 : std::max(1, static_cast<int>(owed_));
        owed_ -= steps;
        return steps;
    }

    /// How long to sleep, when there was no step to run, for frames `interval` seconds apart.
    double secondsToNextFrame(double interval) const {
        return std::max(0.0, interval - owed_ / kStepsPerSecond);
    }

private:
    double owed_ = 0;
};

}  // namespace engine
