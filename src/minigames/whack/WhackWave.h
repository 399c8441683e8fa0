/*
 * Adds and scales picture counts by value, so that waves can be composed as constants. Index i of
 * the counts belongs to the whackType with the value i.
 */
#pragma once

#include <array>

#include "minigames/whack/WhackType.h"

/// A number of pictures of each type, written as a sum: `2 * kCoin + kBomb`.
struct WhackWave {
    std::array<int, kWhackKinds.size()> counts{};

    static constexpr WhackWave one(whackType type) {
        WhackWave wave;
        // None has the value 255 and so no place in the counts; at() rejects it.
        wave.counts.at(static_cast<std::size_t>(type)) = 1;
        return wave;
    }

    constexpr int operator[](whackType type) const { return counts.at(static_cast<std::size_t>(type)); }

    friend constexpr WhackWave operator+(WhackWave sum, const WhackWave& more) {
        for (std::size_t i = 0; i < sum.counts.size(); ++i) sum.counts[i] += more.counts[i];
        return sum;
    }
    friend constexpr WhackWave operator*(int times, WhackWave wave) {
        for (int& count : wave.counts) count *= times;
        return wave;
    }
};
