/*
 * Draws numbers from a Mersenne Twister or, while one is set, from a replacement function. The
 * integer and the fraction are both derived from `randomUnsigned`.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

constexpr std::uint32_t kMaxInt = 0x7fffffff;

struct Randomness {
    std::mt19937 builtIn{std::random_device{}()};
    std::function<std::uint32_t()> replacement;
};

}  // namespace

std::uint32_t randomUnsigned() {
    auto& randomness = immortal<Randomness>();
    return randomness.replacement ? randomness.replacement()
                                  : static_cast<std::uint32_t>(randomness.builtIn());
}

int randomInt() {
    return static_cast<int>(randomUnsigned() & kMaxInt);
}

float randomFraction() {
    // As a float the maximum rounds to 2147483648, above and below the line alike, so the largest
    // draw gives exactly 1.
    return static_cast<float>(randomInt()) / static_cast<float>(kMaxInt);
}

void seedRandom(std::uint32_t seed) {
    immortal<Randomness>().builtIn.seed(seed);
}

void setRandomSource(std::function<std::uint32_t()> source) {
    immortal<Randomness>().replacement = std::move(source);
}

}  // namespace engine
