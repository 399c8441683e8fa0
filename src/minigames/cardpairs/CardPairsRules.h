#pragma once

#include <algorithm>

#include "minigames/framework/MiniGameRules.h"

inline constexpr int kCardPairsStartScore = 60;

/// Only the last 16 points below the full score pay, in proportion.
constexpr int coinsForCardScore(int score) {
    constexpr float kPayingPoints = 16;
    constexpr float kUnpaidPoints = kFullCoinScore[kCardPairsGameId - 1] - kPayingPoints;
    const float points = std::clamp(static_cast<float>(score) - kUnpaidPoints, 0.0f, kPayingPoints);
    return static_cast<int>(MiniGameSharedService::getMaxCoins() * points / kPayingPoints);
}
