/*
 * Follows one play through its stages on the ladder game: count down, running clock, pause, game
 * over, result and payment. The helpers skip to the stage under test by setting a score and ending
 * the play directly. Coins and experience are read from stored data, and the scene count shows
 * whether the player is in the game, the hub or the care room. The way out decides where coins are
 * paid: normally on leaving the result, but in the care room when they complete a level.
 */
#include "core/GameDataService.h"
#include "kit/Screens.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "tests/support/MiniGameTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kLadder = 1;
constexpr int kInGame = 3;  // scenes on the stack: room, hub, game

/// The course of a play, tried on the ladder climb.
class MiniGamePlayTest : public MiniGameTest {
protected:
    MiniGamePlayLayer* game() const { return find<MiniGamePlayLayer>(); }

    void startPlaying() {
        startGame(kLadder);
        passStartOverlay();
    }

    void endWith(int score) {
        startPlaying();
        game()->setScore(score);
        game()->endPlay();
    }

    /// A player at level 5 who lacks that much experience to level 6.
    void seedShortOfLevelUp(int points) {
        seedPlayer(5);
        // The real care room lies under the hub, because coins that complete a level are paid
        // there.
        openHub(createCareRoomScene);
        store().setInt("CURRENT_JINGYAN", gameData().getLevelUpJingYanByLevelIndex(5) - points);
    }

    long ticks() const {
        return std::ranges::count(eventNames(EventKind::Sound), "MiniGames/UICommon/counter.mp3");
    }
};

TEST_F(MiniGamePlayTest, TheCountDownTakesFourSecondsAndSwallowsTouches) {
    startGame(kLadder);
    // A pause that got through the count down would keep the game from running when the four
    // seconds are over.
    press("pause1.png");
    step(237);
    EXPECT_FALSE(game()->isRunning());
    EXPECT_EQ(shownSeconds(), 45);
    step();
    EXPECT_TRUE(game()->isRunning());
}

TEST_F(MiniGamePlayTest, TheTapOverlayStartsTheGameOnceAndKeepsItsTouch) {
    struct : MiniGameTapLayerFinishedDelegate {
        int starts = 0;
        void goStart() override { ++starts; }
    } delegate;
    // The game's own start overlay has to be gone first, so that the overlay added below is the
    // one that takes the tap.
    startPlaying();
    director().getRunningScene()->addChild(MiniGameTapLayer::scene(&delegate), 10);
    stepSeconds(1);
    EXPECT_EQ(delegate.starts, 0);

    // The tap lands on the pause button beneath the overlay. It must start the game once and open
    // no pause.
    press("pause1.png");
    stepSeconds(1);
    EXPECT_EQ(delegate.starts, 1);
    EXPECT_FALSE(find<MiniGameTapLayer>());
    EXPECT_FALSE(find<MiniGamePause>());
}

TEST_F(MiniGamePlayTest, EachOfTheLastSecondsTicksOnceEvenAfterABonus) {
    startPlaying();
    stepSeconds(36.5);
    EXPECT_EQ(shownSeconds(), 8);
    // Of 45 seconds 8.5 are left, and 10, 9 and 8 have ticked. The bonus raises the rest to 13.5,
    // so five seconds later it is 8.5 again with no new tick. The numbers from 7 down to 0 then
    // add eight, which makes 11.
    EXPECT_EQ(ticks(), 3);

    game()->frameClock().addSeconds(5);
    stepSeconds(5);
    EXPECT_EQ(ticks(), 3);
    playUntilOver();
    EXPECT_EQ(ticks(), 11);
}

TEST_F(MiniGamePlayTest, PauseFreezesTheGameUntilItIsClosed) {
    startPlaying();
    const engine::Ref<MiniGamePlayLayer> paused = game();
    press("pause1.png");
    stepSeconds(10);
    press("x1.png");
    press("x1.png");
    stepSeconds(1);
    EXPECT_EQ(game(), paused);
    // Ten seconds of pause cost nothing. The second after the close, part of which the closing
    // itself takes, brings 45 down to 44.
    EXPECT_EQ(shownSeconds(), 44);
}

TEST_F(MiniGamePlayTest, RestartFromPauseBeginsAnewEvenAsACloseFallsDue) {
    startPlaying();
    game()->setScore(60);
    press("pause1.png");
    press("x1.png");
    // The close takes effect about half a second after its tap, so the restart is pressed just
    // before that and has to win over it.
    step(27);
    press("re1.png");
    stepSeconds(1);
    EXPECT_TRUE(find<MiniGameCountDownLayer>());
    EXPECT_EQ(director().getSceneCount(), kInGame);
    EXPECT_EQ(gameData().getCurrentCoins(), 500);
}

TEST_F(MiniGamePlayTest, QuitFromPauseLeadsToTheHubAndPaysNothing) {
    startPlaying();
    game()->setScore(60);
    press("pause1.png");
    press("quit1.png");
    EXPECT_TRUE(find<MiniGameMainPage>());
    EXPECT_EQ(director().getSceneCount(), kInGame - 1);
    EXPECT_EQ(gameData().getCurrentCoins(), 500);
}

TEST_F(MiniGamePlayTest, TheInterstitialFollowsGameOverUnlessItIsClosedFirst) {
    endWith(0);
    showResult();
    // The result was opened right after the end of the play, before the interstitial was due. The
    // second play below waits 0.8 seconds on the game over screen instead.
    EXPECT_THAT(eventNames(EventKind::Java), Not(Contains("showADInterstritial")));

    press("quit1.png");
    step();
    endWith(0);
    stepSeconds(0.8);
    EXPECT_THAT(eventNames(EventKind::Java), Contains("showADInterstritial"));
}

TEST_F(MiniGamePlayTest, RestartFromTheResultPaysAndKeepsTheBestScore) {
    // The 25 points won leave the player one short of the next level, so the result still offers a
    // restart.
    seedShortOfLevelUp(26);
    const int experience = gameData().getCurrentJingYan();
    endWith(60);
    EXPECT_THAT(showResult(), FieldsAre(60, 60, 25, 25));
    press("re1.png");
    EXPECT_EQ(director().getSceneCount(), kInGame);
    EXPECT_EQ(savedInt("My_Coins"), 525);
    EXPECT_EQ(gameData().getCurrentJingYan(), experience + 25);

    passStartOverlay();
    // A negative score is shown as 0, leaves the best score at 60 and pays nothing.
    game()->setScore(-2);
    game()->endPlay();
    EXPECT_THAT(showResult(), FieldsAre(0, 60, 0, 0));
}

TEST_F(MiniGamePlayTest, QuitFromTheResultPaysOnceAfterHalfASecond) {
    endWith(60);
    stepSeconds(0.5);
    press("ok1.png");
    step(29);
    press("quit1.png");
    ASSERT_TRUE(find<MiniGameResult>());

    MiniGameResult* panel = find<MiniGameResult>();
    step();
    // Both ways out are called in the same frame while the panel is still there. The first one
    // must win, so the hub opens and the 25 coins are paid once, from 500 to 525.
    panel->Quit();
    panel->Restart();
    step();
    EXPECT_THAT(texts(), ElementsAre("500"));
    stepSeconds(3);
    EXPECT_THAT(texts(), ElementsAre("525"));
    EXPECT_EQ(director().getSceneCount(), kInGame - 1);
}

TEST_F(MiniGamePlayTest, AnOlderLevelPaysCoinsButNoHappiness) {
    // Just one point is missing, so if these coins also gave experience, the level would be
    // completed and the restart pressed below would not be offered.
    seedShortOfLevelUp(1);
    store().setInt("LEVEL_CURRENT_PLAY", 2);
    const int experience = gameData().getCurrentJingYan();
    endWith(60);
    EXPECT_THAT(showResult(), FieldsAre(60, 60, 25, 0));
    press("re1.png");
    EXPECT_EQ(gameData().getCurrentCoins(), 525);
    EXPECT_EQ(gameData().getCurrentJingYan(), experience);
}

TEST_F(MiniGamePlayTest, CoinsThatCompleteTheLevelArePaidInTheCareRoom) {
    // Here the 25 coins are exactly what is missing. The result drops its restart button, and
    // quitting goes past the hub to the room, where the coins are still unpaid at first.
    seedShortOfLevelUp(25);
    endWith(60);
    showResult();
    EXPECT_FALSE(shows("MiniGames/UICommon/re1.png"));
    press("quit1.png");
    EXPECT_EQ(director().getSceneCount(), 1);
    EXPECT_EQ(gameData().getCurrentCoins(), 500);

    stepSeconds(0.3);
    EXPECT_EQ(gameData().getCurrentCoins(), 525);
    EXPECT_EQ(gameData().getCurrentLevel(), 6);
}

TEST_F(MiniGamePlayTest, TheLastLevelIsNeverCompleted) {
    endWith(60);
    // Even this much experience must not count as a completed level, so the restart stays on
    // offer.
    store().setInt("CURRENT_JINGYAN", 1000000);
    showResult();
    EXPECT_TRUE(shows("MiniGames/UICommon/re1.png"));
}

}  // namespace
