/*
 * Plays the brick game through its scene and checks how paddle, balls, bricks, pickups and rocket
 * act on each other. Most tests open a scripted layout, place a ball or roll for a pickup by hand,
 * step a few frames and read positions, pictures or score. Scripted draws cover the building of
 * the scene first; a test then sets its own script for later rolls. Two tests play whole games,
 * with a bot and with no input, and the last checks the choice of pickup alone.
 */
#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/bots/BreakOutBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kBreakOut = 4;
constexpr char kBricks[] = "MiniGames/BreakOut/zhuankuai";
constexpr char kBall[] = "MiniGames/BreakOut/qiu.png";
constexpr char kBallPickup[] = "MiniGames/BreakOut/daoju3.png";
constexpr char kRocketPickup[] = "MiniGames/BreakOut/daoju1.png";
constexpr char kRocket[] = "MiniGames/BreakOut/daoju2.png";

class BreakOutTest : public MiniGameTest {
protected:
    /// The ball leaves at 60 degrees, so 4 points to the right in a frame; colours 1 to 5 get the pictures 3,
    /// 1, 5, 2 and 4.
    void openLayout(std::uint32_t layout) {
        // The script lives just as long as the scene is being built, with the layout as the last
        // draw, so what is drawn during play is left to the test.
        open([layout] {
            const ScriptedDraws draws({49, 60, 2, 0, 2, 4, 1, 0, 3, layout});
            return MiniGameBreakOutScene::scene();
        });
    }

    MiniGameBreakOutScene& game() const { return *find<MiniGameBreakOutScene>(); }
    Ball& firstBall() const { return *game().balls().front(); }

    /// Steps with every ball held in mid-air, out of harm's way.
    void stepWithoutBalls(int frames) {
        // The balls are put back before each step, so they neither break bricks nor fall out while
        // pickups and rockets move on.
        for (int i = 0; i < frames; ++i) {
            for (Ball* ball : game().balls()) ball->setPosition(100, 300);
            step();
        }
    }

    // Rolls as if a brick had broken at that position, with the draw fixed for this one call.
    void roll(std::uint32_t draw, Vec2 position) {
        const ScriptedDraws draws({draw});
        game().rollForPickup(position);
    }
};

TEST_F(BreakOutTest, ABotThatFollowsTheBallEarnsTheCoins) {
    const Result result = play(kBreakOut, BreakOutBot(*this));
    EXPECT_GE(result.coins, 25);
    EXPECT_EQ(savedInt("GAME_HITBRICK_HIGHSCORE"), result.score);
}

// Now and then a ball finds the resting paddle several times, or gets behind the wall.
TEST_F(BreakOutTest, DoingNothingUsuallyEarnsLittle) {
    std::vector<int> coins;
    for (int i = 0; i < 15; ++i) {
        open(MiniGameBreakOutScene::scene);
        ASSERT_TRUE(stepUntil([this] { return isGameOver(); }, 36000));
        coins.push_back(showResult().coins);
    }
    std::ranges::sort(coins);
    // This is the median: of 15 sorted results it is the eighth, so up to seven lucky runs may
    // earn more without failing the test.
    EXPECT_LE(coins[coins.size() / 2], 7);
}

TEST_F(BreakOutTest, EachLayoutStandsInItsDrawnColours) {
    // Layout 0 comes last because the checks after the loop look at the bricks it leaves on the
    // stage.
    for (const auto& [layout, bricks] : {std::pair{2u, 109u}, {1u, 114u}, {0u, 114u}}) {
        openLayout(layout);
        EXPECT_THAT(findByPrefix(kBricks), SizeIs(bricks));
    }
    EXPECT_EQ(findAll("MiniGames/BreakOut/zhuankuai3.png").front()->getPosition(), (Vec2{45, 910}));
    EXPECT_THAT(findAll("MiniGames/BreakOut/zhuankuai4.png"), SizeIs(12));
}

TEST_F(BreakOutTest, ThePaddleFollowsTheFingersMovementUpToTheWalls) {
    openLayout(0);
    // The finger starts at 500, away from the paddle, and moves 50 to the left. The paddle goes
    // from 320 to 270, so it follows the movement and does not jump to the finger. The second drag
    // asks for 600 to the right and is stopped at 535.
    drag({500, 200}, {450, 200}, 2);
    EXPECT_EQ(game().paddle().getPositionX(), 270);
    drag({20, 200}, {620, 200}, 2);
    EXPECT_EQ(game().paddle().getPositionX(), 535);
}

TEST_F(BreakOutTest, ABallBouncesOffThePaddlesTopButIsLostAtItsSide) {
    openLayout(0);
    // The ball starts upwards, so it is turned round to come down on the paddle from above.
    firstBall().reverseY();
    firstBall().setPosition(320, 50);
    step(5);
    EXPECT_GT(firstBall().getPositionY(), 80);

    // At this height the ball is beside the paddle and too low to bounce. Its loss takes two
    // frames: the first removes the ball, the second ends the play.
    firstBall().setPosition(230, 42);
    step();
    EXPECT_FALSE(shows(kBall));
    EXPECT_FALSE(isGameOver());
    step();
    EXPECT_TRUE(isGameOver());
}

TEST_F(BreakOutTest, ABrickTurnsTheBallAndOnlyALowOneRollsForAPickup) {
    openLayout(0);
    {
        // The empty script fits a brick of the top row, which breaks without a roll. At 4 points a
        // frame an unturned ball would get from 505 to 513, so a position below 509 proves the
        // bounce.
        const ScriptedDraws none({});
        firstBall().setPosition(505, 905);  // just left of a brick of the top row
        step(2);
        EXPECT_LT(firstBall().getPositionX(), 509);
    }
    // A roll of 76 is the lowest that gives a ball pickup.
    const ScriptedDraws draws({76});
    firstBall().setPosition(350, 645);  // just below one of the tenth row
    step(2);
    EXPECT_LT(firstBall().getPositionY(), 650);
    EXPECT_EQ(shownScore(), 2);
    EXPECT_EQ(find(kBallPickup)->getPositionX(), 345);
}

TEST_F(BreakOutTest, ThreeExtraBallsCanBeCaughtButAMissedPickupNeverComesBack) {
    openLayout(0);
    for (int i = 0; i < 4; ++i) {
        // Three pickups fall onto the paddle and become balls. The fourth roll also asks for a
        // ball, but with three extra ones caught a rocket pickup stands in, and at 500 it falls
        // past the paddle.
        roll(99, {i < 3 ? 320.0f : 500.0f, 100});
        EXPECT_EQ(shows(kBallPickup), i < 3);
        stepWithoutBalls(60);
    }
    EXPECT_THAT(findAll(kBall), SizeIs(4));

    roll(70, {320, 100});
    // No step follows the roll, so a fresh pickup would still be at height 100. The one found is
    // the pickup missed before, which blocks another of its kind.
    EXPECT_LT(find(kRocketPickup)->getPositionY(), 0);
}

TEST_F(BreakOutTest, ARocketRidesOnThePaddleUntilAHighTapAndClearsItsLane) {
    openLayout(0);
    roll(70, {320, 100});
    stepWithoutBalls(20);
    // This touch at height 300 moves the paddle by 25 and leaves the rocket on it, while the tap
    // at 345 below launches it.
    drag({320, 300}, {345, 300}, 1);
    stepWithoutBalls(10);
    EXPECT_EQ(find(kRocket)->getPosition(), (Vec2{345, 68}));

    // The bricks the rocket clears must not roll for pickups, so no draw is provided.
    const ScriptedDraws none({});
    tap(Vec2{320, 345});
    stepWithoutBalls(250);
    EXPECT_EQ(shownScore(), 8);
    EXPECT_FALSE(shows(kRocket));
}

TEST_F(BreakOutTest, TheLastBrickEndsThePlay) {
    openLayout(2);
    // Breaking the bricks directly gives one point for each of the 109, without any ball having to
    // reach them.
    for (Node* brick : findByPrefix(kBricks)) game().breakBrick(static_cast<Brick&>(*brick));
    step(2);
    EXPECT_THAT(showResult(), FieldsAre(109, 109, 50, _));
}

TEST(BreakOutRules, TheRollChoosesThePickupAndTheOtherStandsInForIt) {
    using enum PropKind;
    const struct {
        int roll;
        bool ballCanFall;
        bool rocketCanFall;
        std::optional<PropKind> pickup;
    } cases[]{{60, true, true, {}},         {61, true, true, RocketPickup}, {75, true, true, RocketPickup},
              {76, true, true, BallPickup}, {61, true, false, BallPickup},  {99, false, true, RocketPickup},
              {99, false, false, {}}};
    for (const auto& [roll, ballCanFall, rocketCanFall, pickup] : cases) {
        EXPECT_EQ(choosePickup(roll, ballCanFall, rocketCanFall), pickup) << roll;
    }
}

}  // namespace
