#pragma once

#include <array>

#include "engine/base/Clock.h"
#include "minigames/framework/MiniGameSharedService.h"

/// The ids of the games, in the order of the hub's cells.
enum MiniGameId {
    kLadderGameId = 1,
    kBirdGameId,
    kJumperGameId,
    kBreakOutGameId,
    kFishingGameId,
    kOddPictureGameId,
    kCardPairsGameId,
    kSortingGameId,
    kWhackGameId,
};

inline constexpr int kMiniGameCount = kWhackGameId;

/// By game id - 1: the score from which a play pays all that it can.
inline constexpr std::array<float, kMiniGameCount> kFullCoinScore{120, 2200, 30000, 100, 70,
                                                                  54,  56,   90,    8000};

/// By game id - 1. Players' saves rely on the spelling.
inline constexpr std::array<const char*, kMiniGameCount> kBestScoreKeys{
    "GAME_JUMPLADDER_HIGHSCORE", "GAME_SIX_HIGHSCORE",     "GAME_FIVE_HIGHSCORE",
    "GAME_HITBRICK_HIGHSCORE",   "GAME_FISHING_HIGHSCORE", "GAME_ONE_HIGHSCORE",
    "GAME_TWO_HIGHSCORE",        "GAME_THREE_HIGHSCORE",   "GAME_FOUR_HIGHSCORE"};

/// Coins in proportion to the score, rounded down.
constexpr int coinsForScore(int gameId, int score) {
    constexpr int kMaxCoins = MiniGameSharedService::getMaxCoins();
    const float fullScore = kFullCoinScore.at(gameId - 1);
    const auto points = static_cast<float>(score);
    return points > fullScore ? kMaxCoins : static_cast<int>(points * (kMaxCoins / fullScore));
}

/// The time of a play, counted in frames.
class FrameClock {
public:
    explicit constexpr FrameClock(int seconds = 0) : framesLeft_(seconds * engine::kStepsPerSecond) {}

    constexpr void tick() { --framesLeft_; }
    /// A bonus; a penalty when negative.
    constexpr void addSeconds(int seconds) { framesLeft_ += seconds * engine::kStepsPerSecond; }

    /// Rounded towards zero, so the last 59 frames show 0. Negative when the play goes on past its time.
    constexpr int secondsLeft() const { return framesLeft_ / engine::kStepsPerSecond; }
    constexpr bool isUp() const { return framesLeft_ <= 0; }

private:
    int framesLeft_;
};
