#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// All randomness comes from one source; each of these takes one draw from it.
std::uint32_t randomUnsigned();
/// 0 to 2147483647: the draw without its top bit.
int randomInt();
/// 0 to 1, both included: `randomInt` over its maximum.
float randomFraction();

/// Restarts the built-in source, which otherwise differs from run to run.
void seedRandom(std::uint32_t seed);

/// Replaces the source; an empty function restores the built-in one.
void setRandomSource(std::function<std::uint32_t()> source);

}  // namespace engine
