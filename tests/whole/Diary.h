#pragma once

#include <array>

#include "core/DisplayAge.h"
#include "minigames/framework/MiniGameRules.h"

/// What a `Child` has seen and done. Plain data, so that processes can share it.
struct Diary {
    /// Active time is the time in which the game runs; nights and naps are not part of it.
    struct Level {
        double activeMinutes = 0;
        int meals = 0;
        int toys = 0;
        int plays = 0;
        int coinsAtEnd = 0;
    };

    struct MiniGame {
        double activeMinutes = 0;
        int plays = 0;
        int coins = 0;
    };

    /// The level that the status bar showed last.
    int level = 1;
    std::array<Level, kLastLevel> levels{};
    std::array<MiniGame, kMiniGameCount> miniGames{};
    int shoppingTrips = 0;
    int naps = 0;
    int plays = 0;
};
