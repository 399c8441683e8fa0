/*
 * Checks the rules shared by the mini games: the range of the random integers, the coins paid for
 * a score and the step in which winnings are counted up.
 */
#include "minigames/framework/MiniGameRules.h"

#include <gmock/gmock.h>

#include <set>

#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameUtil.h"

using testing::ElementsAre;

namespace {

std::set<int> drawsBetween(int min, int max) {
    std::set<int> draws;
    // With three values in range and even odds, 500 draws miss one of them with a chance of about
    // (2/3)^500, so the random test does not flicker.
    for (int i = 0; i < 500; ++i) draws.insert(createRandomInt(min, max));
    return draws;
}

TEST(MiniGameRules, RandomIntsIncludeBothEndsAndAreNeverNegative) {
    EXPECT_THAT(drawsBetween(3, 5), ElementsAre(3, 4, 5));
    EXPECT_THAT(drawsBetween(-100, 2), ElementsAre(0, 1, 2));
}

TEST(MiniGameRules, AnEmptyRandomRangeGivesItsLowerBound) {
    EXPECT_EQ(createRandomInt(7, 3), 7);
    EXPECT_EQ(createRandomInt(-2, -5), 0);
    EXPECT_EQ(createRandomInt(-5, -1), 0);
}

TEST(MiniGameRules, CoinsFollowTheScoreUpToFifty) {
    // Coins are rounded down: in game 1, where 120 points earn 50 coins, 119 * 50 / 120 is 49.58
    // and pays 49.
    const struct {
        int game, score, coins;
    } cases[] = {{1, 1, 0},     {1, 60, 25},   {1, 119, 49},   {1, 120, 50},   {1, 500, 50},
                 {2, 1100, 25}, {2, 2200, 50}, {3, 29999, 49}, {3, 30000, 50}, {4, 99, 49},
                 {5, 35, 25},   {6, 54, 50},   {8, 90, 50},    {9, -5, 0}};
    for (const auto [game, score, coins] : cases) {
        EXPECT_EQ(coinsForScore(game, score), coins) << "game " << game << ", score " << score;
    }
}

TEST(MiniGameRules, LargerWinningsAreCountedUpInLargerSteps) {
    const std::pair<int, int> cases[] = {{1, 1},  {30, 1},  {31, 2},   {50, 2},
                                         {51, 3}, {190, 9}, {191, 10}, {999, 10}};
    for (const auto& [coins, step] : cases) EXPECT_EQ(MiniGameMainPage::countUpStep(coins), step) << coins;
}

}  // namespace
