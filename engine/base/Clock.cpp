/*
 * Converts seconds to game ticks and tells the wall-clock time, from a replaceable source if one
 * is set and otherwise from the system.
 */
#include "engine/base/Clock.h"

#include <cmath>
#include <ctime>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct WallClock {
    std::function<std::int64_t()> source;
};

}  // namespace

Ticks toTicks(float seconds) {
    // 0.1f is slightly more than 0.1, and rounding makes it exactly 6000 ticks. Negative and NaN
    // seconds give 0.
    return seconds > 0 ? std::round(seconds * (kStepsPerSecond * kTicksPerStep)) : 0;
}

std::int64_t wallClockSeconds() {
    const auto& source = immortal<WallClock>().source;
    return source ? source() : std::time(nullptr);
}

void setWallClock(std::function<std::int64_t()> source) {
    immortal<WallClock>().source = std::move(source);
}

}  // namespace engine
