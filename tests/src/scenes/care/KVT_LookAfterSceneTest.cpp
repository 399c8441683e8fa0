/*
 * Plays the care room through simulated touches and stepped time, then checks what each gesture
 * did to the princess's state, the meters, experience, coins, dialogs and sounds. CareRoom
 * supplies the gestures: a drag lifts a tool, reads where its arrow stands and drops the tool
 * there, and the tests step frames until experience or the tool's position shows that play is
 * over. Player data, play level and store outlive a scene, so several tests change them and enter
 * again. EveryTool repeats the basic round for each row of careToolTable.
 */
#include "scenes/care/KVT_LookAfterScene.h"

#include "core/DisplayAge.h"
#include "core/GameSharedService.h"
#include "tests/support/PlayTest.h"
#include "ui/UI_EnergyNotEnoughDialog.h"
#include "ui/UI_LevelUpDialog.h"
#include "ui/UI_UnlockToolDialog.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr const char* kArrow = "ui_jt_2.png";
constexpr const char* kLockStar = "kvt_ui_djstar.png";
constexpr const char* kPacifier = "zg_xzl_nipple.png";
constexpr const char* kRattle = "zg_xzl_bell.png";
constexpr const char* kBalloon = "zg_xzl_balloon.png";

class CareRoom : public PlayTest {
protected:
    void enter() { open(KVT_LookAfterScene::createScene); }
    // Level and coins are seeded before the scene opens, so the room is built for that player.
    void enterAt(int level, int coins = 500) {
        seedPlayer(level, coins);
        enter();
    }

    /// Picks the tool up and carries it until its position is at the arrow's tip.
    void dragToArrow(Node* tool) {
        const Vec2 grabbed = centerOf(tool);
        down(grabbed);
        // The arrow can be looked up only now, because it is shown while a tool is held.
        const Node* arrow = find(kArrow);
        ASSERT_NE(arrow, nullptr);
        // The finger travels as far as the tool must, which keeps the grip offset. A tool at (100,
        // 200) grabbed at (110, 220) with the arrow's origin at (300, 500) sends the finger to
        // (310, 520). Tool positions are used as world coordinates here.
        const Vec2 finger = grabbed + arrow->convertToWorldSpace({0, 0}) - tool->getPosition();
        move(finger);
        up(finger);
    }

    // Plays one full round. The tool vanishes on the drop when she takes it, and its return to the
    // exact starting position marks the end, so callers can check the credit straight away.
    void playWith(const char* picture) {
        Node* tool = find(picture);
        const Vec2 home = tool->getPosition();
        dragToArrow(tool);
        ASSERT_FALSE(tool->isVisible()) << "she did not take it";
        ASSERT_TRUE(stepUntil([&] { return tool->getPosition() == home; }));
    }

    // The arrow appearing under the finger is the proof of a lift. The touch is cancelled rather
    // than released, so nothing is dropped on her, and 0.3 seconds let the tool get home before
    // the next gesture.
    bool canPickUp(const char* picture) {
        down(centerOf(find(picture)));
        const bool lifted = shows(kArrow);
        cancel();
        stepSeconds(0.3);
        return lifted;
    }

    float maxHappiness() const {
        return static_cast<float>(gameData().getMaxKaiXinDuByLevelIndex(gameData().getCurrentLevel()));
    }
};

class EveryTool : public CareRoom, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryTool, IsTakenWhereItsArrowPointsAndCreditedBackOnTheDesk) {
    const CareTool& row = careToolTable[GetParam()];
    // All locks are opened before the room is entered, or the rows with a locked tool would refuse
    // the touch.
    for (const ToolLock& lock : toolLockTable) lock.unlock();
    // Rows are grouped by desk in the order of kDisplayAges, so integer division finds the age.
    // With four tools to a desk, row 5 gives index 1, the second age.
    enterAt(kDisplayAges[GetParam() / kToolsPerDesk]);
    Node* tool = find(row.picture);
    const Vec2 home = tool->getPosition();

    // The unhappy round runs second in the same open scene, so it also shows that a tool works
    // again after it has come back.
    for (const float happiness : {10.0f, 0.0f}) {
        SCOPED_TRACE(happiness > 0 ? "content" : "unhappy");
        gameData().setCurrentKaiXinDu(happiness);
        // Experience restarts at zero each round; otherwise the wait for a value above zero would
        // end at once in the second one.
        gameData().setCurrentJingYan(0);
        // Long enough for a once-a-second refresh to show her new mood before the tool is tried.
        stepSeconds(1.5);

        const Vec2 grabbed = centerOf(tool);
        down(grabbed);
        // One point of movement must not already count as reaching her.
        move(grabbed + Vec2{0, 1});
        ASSERT_TRUE(tool->isVisible()) << "merely lifting it counts as a hit";
        cancel();
        stepSeconds(0.3);

        dragToArrow(tool);
        ASSERT_EQ(find<KVT_Princess>()->getCurrentState(), row.state);
        EXPECT_FALSE(tool->isVisible());
        EXPECT_FALSE(shows(kArrow));
        // Credit comes at the end of play, not at the drop.
        EXPECT_EQ(gameData().getCurrentJingYan(), 0);

        ASSERT_TRUE(stepUntil([&] { return gameData().getCurrentJingYan() > 0; }));
        EXPECT_EQ(gameData().getCurrentJingYan(), 20);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(tool->getPosition(), home);
    }
}

// The state names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(CareRoom, EveryTool, testing::Range<std::size_t>(0, careToolTable.size()),
                         [](const auto& tool) { return careToolTable[tool.param].state; });

TEST_F(CareRoom, AMissedToolGoesBackIntoItsBoxWithoutCredit) {
    enterAt(2);
    Node* puff = find("zg_tool_powder.png");
    const Vec2 home = puff->getPosition();
    // In its box the puff is fully transparent. Holding it makes it opaque and swaps the box
    // picture, and both are undone on its return.
    EXPECT_EQ(puff->getOpacity(), 0);

    down(home);
    move({620, 800});
    EXPECT_EQ(puff->getOpacity(), 255);
    EXPECT_TRUE(shows("zg_xzl_powder_2.png"));
    up({620, 800});
    stepSeconds(0.3);

    EXPECT_EQ(puff->getPosition(), home);
    EXPECT_EQ(puff->getOpacity(), 0);
    EXPECT_TRUE(shows("zg_xzl_powder_1.png"));
    EXPECT_EQ(gameData().getCurrentJingYan(), 0);
}

TEST_F(CareRoom, TheDeskWaitsWhileAToolIsInUse) {
    enterAt(1);
    dragToArrow(find(kPacifier));
    EXPECT_FALSE(canPickUp(kRattle));
    // The balloon is still locked at level 1, so this tap would normally offer it for sale.
    tap(kBalloon);
    EXPECT_FALSE(find<UI_UnlockToolDialog>());

    ASSERT_TRUE(stepUntil([&] { return gameData().getCurrentJingYan() > 0; }));
    EXPECT_TRUE(canPickUp(kRattle));
    // Only the waiting is over; the lock remains.
    EXPECT_FALSE(canPickUp(kBalloon));
}

TEST_F(CareRoom, AToolThatSheIgnoresGoesBackAndTheDeskStillWorks) {
    enterAt(1);
    // With the light off she falls asleep and does not react to the tool's condition.
    find<KVT_Princess>()->changeStateWithCondition("cond_light_off");
    Node* rattle = find(kRattle);
    const Vec2 home = rattle->getPosition();

    dragToArrow(rattle);
    stepSeconds(0.3);

    EXPECT_TRUE(rattle->isVisible());
    EXPECT_EQ(rattle->getPosition(), home);
    EXPECT_EQ(gameData().getCurrentJingYan(), 0);
    EXPECT_TRUE(canPickUp(kPacifier));
}

TEST_F(CareRoom, AHappyPrincessEarnsNothingAndTheFingerPointsToTheGames) {
    enterAt(3);
    EXPECT_FALSE(shows("ui_finger.png"));
    // At 97 percent the first round still pays 20 and lifts her past the point where play earns
    // anything, so the second leaves the total at 20.
    gameData().setCurrentKaiXinDu(maxHappiness() * 0.97f);
    playWith("zg_xzl_ball.png");
    EXPECT_EQ(gameData().getCurrentJingYan(), 20);

    playWith("zg_xzl_ball.png");
    EXPECT_EQ(gameData().getCurrentJingYan(), 20);
    EXPECT_TRUE(shows("ui_finger.png"));

    // Without energy the finger goes away too, at the latest within a second.
    gameData().setCurrentTiLi(0);
    stepSeconds(1);
    EXPECT_FALSE(shows("ui_finger.png"));
}

TEST_F(CareRoom, WithoutEnergyTheToolStaysOnTheDesk) {
    enterAt(1);
    gameData().setCurrentTiLi(0);
    Node* rattle = find(kRattle);
    const Vec2 home = rattle->getPosition();

    down(home);
    move({320, 400});

    EXPECT_TRUE(find<UI_EnergyNotEnoughDialog>());
    EXPECT_EQ(rattle->getPosition(), home);
}

TEST_F(CareRoom, AnOlderLevelNeedsNoEnergyAndEarnsNothing) {
    seedPlayer(12);
    launch();
    // Only the play level drops to 1 while the newest stays 12. That makes this an older level,
    // where zero energy does not hold the tool back.
    gameShared().setCurrentPlayLevel(1);
    gameData().setCurrentTiLi(0);
    enter();

    playWith(kRattle);

    EXPECT_EQ(gameData().getCurrentJingYan(), 0);
    EXPECT_FALSE(shows("ui_tbt_2.png"));
}

TEST_F(CareRoom, ALockedToolCanBeBoughtForGood) {
    enterAt(1, 700);
    EXPECT_EQ(findAll(kLockStar).size(), 2u);

    tap("zg_xzl_powder_1.png");
    ASSERT_TRUE(find<UI_UnlockToolDialog>());
    stepSeconds(1);
    tap("ui_gmdj_1.png");
    stepSeconds(1);

    // The tool costs 300 of the 700 coins.
    EXPECT_EQ(gameData().getCurrentCoins(), 400);
    EXPECT_TRUE(store().getBool("unlock_feng"));
    EXPECT_EQ(findAll(kLockStar).size(), 1u);
    EXPECT_TRUE(canPickUp("zg_tool_powder.png"));
}

TEST_F(CareRoom, AToolFreedForItsLevelIsNeverOfferedForSale) {
    enterAt(2);

    EXPECT_FALSE(shows(kLockStar));
    EXPECT_TRUE(canPickUp(kBalloon));
    EXPECT_FALSE(find<UI_UnlockToolDialog>());
    // Level 2 opens the balloon by itself, so no purchase is recorded in the store.
    EXPECT_FALSE(store().getBool("unlock_daqi"));
}

TEST_F(CareRoom, OnlyTheFirstVisitSetsTheMeters) {
    enter();
    EXPECT_TRUE(gameData().isStartTimer());
    EXPECT_EQ(gameData().getCurrentTiLi(), static_cast<float>(gameData().getMaxTiLiByLevelIndex(1)));
    EXPECT_EQ(gameData().getCurrentFanLiang(),
              static_cast<float>(gameData().getMaxFanLiangByLevelIndex(1)) * 0.05f);
    EXPECT_EQ(gameData().getCurrentKaiXinDu(), maxHappiness() * 0.05f);

    gameData().setCurrentKaiXinDu(30);
    enter();
    EXPECT_EQ(gameData().getCurrentKaiXinDu(), 30);
}

TEST_F(CareRoom, EnteringWakesHerAndKeepsTheEnergySheGained) {
    enterAt(1);
    gameData().setCurrentTiLi(0);
    gameData().setIfSleepState(true);
    // Ten minutes asleep give back a tenth of the maximum, which is the 0.1 expected after
    // entering.
    shiftClock(600);

    enter();

    EXPECT_FALSE(gameData().getIfSleepState());
    EXPECT_NEAR(gameData().getCurrentTiLi() / static_cast<float>(gameData().getMaxTiLiByLevelIndex(1)), 0.1,
                0.001);
}

TEST_F(CareRoom, SheGrowsOnceAtALevelThatBringsNoNewAge) {
    enterAt(4);
    // Reports whether she is still growing on entry, by comparing her scale at once and 0.3
    // seconds later.
    const auto entersSmall = [&](int level) {
        gameShared().setCurrentPlayLevel(level);
        enter();
        const float atFirst = find<KVT_Princess>()->getScaleX();
        stepSeconds(0.3);
        return atFirst < find<KVT_Princess>()->getScaleX();
    };
    // The first entry at level 4 has already stored its mark, so she does not grow there again.
    // Level 3 brings a new age and never grows her; level 2 has not been visited yet.
    EXPECT_TRUE(store().getBool("Scale_People_Age_4"));
    EXPECT_FALSE(entersSmall(4));
    EXPECT_FALSE(entersSmall(3));
    EXPECT_TRUE(entersSmall(2));
}

TEST_F(CareRoom, TheCarWhirrsForAsLongAsItIsPlayedWith) {
    enterAt(4);
    takeEvents();
    playWith("zg_xzl_car.png");
    // Two or more starts show that the sound is repeated during play; the silence afterwards shows
    // that the repetition stops.
    EXPECT_THAT(eventNames(EventKind::Sound), Contains("toy_car.mp3").Times(testing::Ge(2)));

    takeEvents();
    stepSeconds(3);
    EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre());
}

TEST_F(CareRoom, PlayThatCompletesTheLevelOpensTheLevelUpDialog) {
    enterAt(1);
    // One point short of the next level, so the credit for a single round crosses the limit.
    gameData().setCurrentJingYan(gameData().getLevelUpJingYanByLevelIndex(1) - 1);

    playWith(kPacifier);

    EXPECT_EQ(gameData().getCurrentLevel(), 2);
    EXPECT_TRUE(find<UI_LevelUpDialog>());
}

}  // namespace
