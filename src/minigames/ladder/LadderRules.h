#pragma once

#include <cstdint>

/// The chance, in percent, that a new cloud carries a bomb. It is 0 for the two clouds after a bomb, so there
/// is always a way on.
constexpr int bombChance(int cloudsSinceBomb) {
    if (cloudsSinceBomb >= 6) return 50;
    if (cloudsSinceBomb >= 3) return 30;
    return cloudsSinceBomb == 2 ? 20 : 0;
}

/// A small offset of either sign from a random draw: the product wraps round at 32 bits, and the remainder
/// keeps its sign.
constexpr int decorationJitter(int draw, std::uint32_t factor, int modulus) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(draw) * factor) % modulus;
}
