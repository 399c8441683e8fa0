#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The game advances in steps of exactly this length, whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Game time in thousandths of a step. Durations are rounded to whole ticks, so that 0.1f seconds is
/// exactly six steps and sums of durations never drift.
using Ticks = double;
inline constexpr Ticks kTicksPerStep = 1000;
Ticks toTicks(float seconds);

/// Wall-clock seconds since the epoch.
std::int64_t wallClockSeconds();

/// Replaces the source of `wallClockSeconds`; an empty function restores the system's clock.
void setWallClock(std::function<std::int64_t()> source);

}  // namespace engine
