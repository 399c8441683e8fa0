/*
 * Plays the whack game with a bot and with waves sent by the test. startQuietly() stops the game's
 * own timer for waves, so that pop() can bring up one known picture and return it as soon as it
 * has risen. The tests then tap it, wait a counted number of frames and compare score, clock and
 * sounds. Others cover full holes and the end of the play, both by the clock and by a bomb.
 */
#include "minigames/whack/MiniGameWhackBooLayer.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/bots/WhackBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kWhack = 9;
constexpr int kRiseFrames = 18;

class WhackTest : public MiniGameTest {
protected:
    /// A play in which only the test sends waves.
    void startQuietly() {
        startGame(kWhack);
        passStartOverlay();
        game = find<MiniGameWhackBooLayer>();
        // Without this the game's own waves would fill holes, and find() in pop() could return a
        // picture that the test did not send.
        game->timers().unschedule("createWhack");
    }

    /// Returns when the picture has just risen.
    MiniGameWhackItem* pop(whackType type) {
        game->launchWave(WhackWave::one(type));
        step(kRiseFrames);
        // Drops the events made so far, so that a test sees only the sounds of its own taps.
        takeEvents();
        return find<MiniGameWhackItem>();
    }

    MiniGameWhackBooLayer* game = nullptr;
};

TEST_F(WhackTest, ABotThatSparesTheBombsEarnsTheCoins) {
    const Result result = play(kWhack, WhackBot(*this));
    EXPECT_GE(result.coins, 40);
    EXPECT_EQ(savedInt("GAME_FOUR_HIGHSCORE"), result.score);
}

TEST_F(WhackTest, DoingNothingEarnsNothingAndEndsAsTheDisplayReachesZero) {
    startGame(kWhack);
    passStartOverlay();
    // The play lasts 2640 frames here: it still runs after 2639 and ends on the next.
    step(2639);
    EXPECT_FALSE(isGameOver());
    step();
    EXPECT_TRUE(isGameOver());
    EXPECT_THAT(showResult(), FieldsAre(0, 0, 0, 0));
}

TEST_F(WhackTest, ATapPaysOnceAndLeavesTheHoleFree) {
    struct Case {
        whackType type;
        int points;
        int seconds;
        const char* text;
        const char* sound;
    };
    const Case cases[]{{whackType::Coin, 40, 0, "40", "WhackBoo_normal.mp3"},
                       {whackType::Double, 200, 0, "200", "WhackBoo_coin.mp3"},
                       {whackType::Time, 5, 5, "+5s", "WhackBoo_time.mp3"},
                       {whackType::Bomb, -5, -5, "-5s", "WhackBoo_boom.mp3"}};
    startQuietly();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const Node* picture = pop(each.type);
        const int score = shownScore();
        const int seconds = shownSeconds();
        tap(centerOf(picture));
        // The second tap lands where the picture was, and must add neither points nor a second
        // sound.
        tap(centerOf(picture));
        EXPECT_THAT(texts(), Contains(each.text));
        step(56);
        EXPECT_EQ(shownScore(), score + each.points);
        // About a second passes during the taps and the wait, hence the -1. A bomb then takes five
        // more from the clock, while a clock picture gives five back.
        EXPECT_EQ(shownSeconds(), seconds - 1 + each.seconds);
        EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre(each.sound));
        EXPECT_FALSE(find<MiniGameWhackItem>());
    }
}

TEST_F(WhackTest, ABubbleCoinNeedsTwoTapsWhileItIsOut) {
    startQuietly();
    const Node* coin = pop(whackType::Protected);
    tap(centerOf(coin));
    EXPECT_TRUE(shows("MiniGames/WhackBoo/coins1.png"));
    // After 118 frames the tap comes too late to pay, while the second coin below is still paid
    // after 114.
    step(118);
    tap(centerOf(coin));
    EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre("WhackBoo_baohu.mp3")) << "it had begun to sink";
    // Lets the first coin leave, so that the next pop() finds the new one.
    step(kRiseFrames);

    coin = pop(whackType::Protected);
    tap(centerOf(coin));
    step(114);
    tap(centerOf(coin));
    // The score is the total of both coins, so 100 also shows that the first one paid nothing.
    EXPECT_EQ(game->getScore(), 100);
}

TEST_F(WhackTest, PicturesBeyondTheFreeHolesAreDropped) {
    startQuietly();
    game->launchWave(8 * WhackWave::one(whackType::Coin));
    // Eight coins leave one of the nine holes free. The double gets it, and the three bombs find
    // no place.
    game->launchWave(WhackWave::one(whackType::Double) + 3 * WhackWave::one(whackType::Bomb));
    step(kRiseFrames);
    EXPECT_THAT(findAll("MiniGames/WhackBoo/coins1.png"), SizeIs(8));
    EXPECT_THAT(findAll("MiniGames/WhackBoo/coinsx2.png"), SizeIs(1));
    EXPECT_FALSE(shows("MiniGames/WhackBoo/bomb.png"));
}

TEST_F(WhackTest, ALateBombEndsThePlayBelowZero) {
    startQuietly();
    stepUntil([this] { return shownSeconds() == 5; }, 2700);
    const Vec2 bomb = centerOf(pop(whackType::Bomb));
    // Fewer than five seconds are left once the bomb has risen, so its penalty ends the play at
    // once. The score stays negative, but the coins stop at 0.
    tap(bomb);
    EXPECT_TRUE(isGameOver());
    EXPECT_EQ(game->getScore(), -5);
    EXPECT_EQ(showResult().coins, 0);
}

TEST_F(WhackTest, APressHeldPastTheEndEarnsNothing) {
    startQuietly();
    stepUntil([this] { return shownSeconds() == 1; }, 2700);
    const Vec2 coin = centerOf(pop(whackType::Coin));
    // The coin is pressed while it is out and let go only after the end, so neither the press nor
    // the release may score.
    down(coin);
    playUntilOver();
    up(coin);
    EXPECT_EQ(showResult().score, 0);
}

}  // namespace
