/*
 * Plays the ladder game with a bot and by hand, then checks the decoration rule alone. The
 * fixture's bot knows the climber's place and the two hop buttons, so the tests can mix its hops
 * with raw taps and presses. Frame counts are exact, as the tests pin the very step on which a
 * play ends.
 */
#include <climits>

#include "minigames/ladder/LadderRules.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/bots/LadderBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kLadder = 1;
constexpr auto kOneCloud = LadderBot::kOneCloud;
constexpr auto kTwoClouds = LadderBot::kTwoClouds;

class LadderTest : public MiniGameTest {
protected:
    LadderBot bot{*this};
};

TEST_F(LadderTest, ABotThatLooksBeforeItHopsEarnsTheCoins) {
    std::size_t mostNodes = 0;
    const Result result = play(kLadder, [&] {
        bot();
        mostNodes = std::max(mostNodes, shownNodes().size());
        stepSeconds(0.3);
    });
    EXPECT_EQ(shownSeconds(), 0) << "there is always a way past the bombs";
    EXPECT_EQ(result.coins, 50);
    EXPECT_EQ(savedInt("GAME_JUMPLADDER_HIGHSCORE"), result.score);
    EXPECT_LT(mostNodes, 80u) << "what has scrolled away is removed";
}

TEST_F(LadderTest, OnlyTheFirstJumpMovesTheClimberAndTheSixthCloudEndsThePlay) {
    startGame(kLadder);
    passStartOverlay();
    const Vec2 start = bot.climber();
    bot.hop(kTwoClouds);
    bot.hop(kTwoClouds);
    EXPECT_NEAR((bot.climber() - start - Vec2{248, 176}).length(), 0, 0.01);

    tap(kOneCloud);
    ASSERT_TRUE(stepUntil([this] { return shows("MiniGames/JumpLadder/baozha_1.png"); }));
    bot.hop(kTwoClouds);
    // Two frames after the hop the play still runs, and the third ends it. The score of 4 equals
    // the two opening hops of two clouds.
    step(2);
    EXPECT_FALSE(isGameOver());
    step();
    EXPECT_THAT(showResult(), FieldsAre(4, 4, 1, 1));
}

TEST_F(LadderTest, DoingNothingEarnsNothingAndNeitherDoesAPressHeldPastTheEnd) {
    startGame(kLadder);
    passStartOverlay();
    const Vec2 button = centerOf(find(kTwoClouds));
    down(button);
    step(2697);
    EXPECT_FALSE(isGameOver());
    step();
    EXPECT_TRUE(isGameOver());
    up(button);
    EXPECT_THAT(showResult(), FieldsAre(0, 0, 0, 0));
}

// The product wraps at 32 bits before the remainder is taken: 500000000 * 5 becomes -1794967296,
// whose remainder by 10 is -6.
TEST(LadderRules, JitterWrapsRoundAndKeepsTheSignOfTheProduct) {
    EXPECT_EQ(decorationJitter(3, 5, 10), 5);
    EXPECT_EQ(decorationJitter(500000000, 5, 10), -6);
    EXPECT_EQ(decorationJitter(INT_MAX, 5, 10), 3);
    EXPECT_EQ(decorationJitter(INT_MAX, 10, 4), -2);
}

}  // namespace
