/*
 * Tests the bedroom: sleep and light, energy, the hint finger, the tablet, happiness and leaving
 * the room. enter() sets up a player of the given level and opens the scene, while
 * reenterWithEnergy() keeps that player and opens it again with another energy, so it must come
 * second. Tests act through the lamp and the buttons, then read her state, the shown pictures and
 * the saved game data. Changes of state take time, so sheComesTo() steps until the state is
 * reached.
 */
#include "core/DisplayAge.h"
#include "kit/Screens.h"
#include "scenes/bedroom/KVT_SleepScene.h"
#include "tests/support/PlayTest.h"
#include "ui/UI_SimpleLevelUpDialog.h"

using namespace engine;
using testing::Contains;

namespace {

constexpr char kLampOn[] = "xx_td_2.png";
constexpr char kLampOff[] = "xx_td_1.png";
constexpr char kLightButton[] = "kvt_ui_icon_3.png";
constexpr char kFinger[] = "ui_finger.png";

class Bedroom : public PlayTest {
protected:
    void enter(int level) {
        seedPlayer(level);
        open(createBedroomScene);
    }

    void reenterWithEnergy(float percent) {
        gameData().setCurrentTiLi(mostEnergy() * percent / 100);
        open(createBedroomScene);
    }

    float mostEnergy() const {
        // The maximum depends on the level, so percentages are worked out from the current one
        // each time.
        return static_cast<float>(gameData().getMaxTiLiByLevelIndex(gameData().getCurrentLevel()));
    }
    std::string herState() const { return find<KVT_Princess>()->getCurrentState(); }
    bool sheComesTo(std::string_view state) {
        return stepUntil([&] { return herState() == state; });
    }
};

TEST_F(Bedroom, SheSleepsInTheDarkAndWakesInTheLightAtEveryAge) {
    for (const int age : kDisplayAges) {
        SCOPED_TRACE(age);
        // The display age serves as the level here, so each look of hers is tested once.
        enter(age);
        tap(kLampOn);
        // The names differ by one letter at age 30: thirty_asleep belongs to the dark and
        // thirty_sleep to the light.
        EXPECT_TRUE(sheComesTo(age == 30 ? "thirty_asleep" : "sleep"));
        const std::string asleep = herState();
        // Waiting on shows that the sleeping state lasts and is not just passed through.
        stepSeconds(2);
        EXPECT_EQ(herState(), asleep);
        EXPECT_EQ(find<ColorLayer>()->getOpacity(), 150);

        tap(kLightButton);
        EXPECT_TRUE(sheComesTo(age == 30 ? "thirty_sleep" : "normal"));
        EXPECT_EQ(find<ColorLayer>()->getOpacity(), 0);
    }
}

TEST_F(Bedroom, EnergyRisesOnlyWhileTheLightIsOff) {
    enter(4);
    const auto percentGainedInTenMinutes = [&] {
        const float before = gameData().getCurrentTiLi();
        // The clock jumps 599 seconds and the last one is played, so that the scene runs and takes
        // in the whole ten minutes.
        shiftClock(599);
        stepSeconds(1);
        return (gameData().getCurrentTiLi() - before) / mostEnergy() * 100;
    };
    // The button and the lamp switch the same light. Off, she gains about 1 percent a minute; on,
    // she loses about 0.2.
    tap(kLightButton);
    EXPECT_NEAR(percentGainedInTenMinutes(), 10, 0.1);
    tap(kLampOff);
    EXPECT_NEAR(percentGainedInTenMinutes(), -2, 0.1);
    // Although the light is switched twice, the call to Java is made once.
    EXPECT_THAT(eventNames(EventKind::Java), Contains("showADInterstritial").Times(1));
}

TEST_F(Bedroom, AFingerPointsAtTheLampWhileSheIsWornOutAndItIsLit) {
    enter(4);
    // The limit lies between the two values: 1.1 percent brings no finger, 0.9 percent does.
    reenterWithEnergy(1.1f);
    EXPECT_FALSE(shows(kFinger));
    reenterWithEnergy(0.9f);
    EXPECT_TRUE(shows(kFinger));

    tap(kLampOn);
    EXPECT_FALSE(shows(kFinger));
    tap(kLampOff);
    // Lighting the lamp again must bring back a single finger, not add one to an old one.
    EXPECT_EQ(findAll(kFinger).size(), 1u);
}

TEST_F(Bedroom, ATabletFillsHerEnergyFor300Coins) {
    enter(4);
    reenterWithEnergy(0);
    tap("kvt_ui_icon_2.png");
    stepSeconds(0.5);
    tap("kvt_ui_get_1.png");
    stepSeconds(3);
    // With a price of 300, the 200 left mean that the player was set up with 500 coins.
    EXPECT_EQ(gameData().getCurrentCoins(), 200);
    EXPECT_NEAR(gameData().getCurrentTiLi(), mostEnergy(), 0.1);
    EXPECT_FALSE(shows(kFinger));
}

TEST_F(Bedroom, TheBabyCriesWhileHappinessIsEmpty) {
    enter(30);
    // Both changes are made while the scene runs, so she must notice them without its being opened
    // again.
    gameData().setCurrentKaiXinDu(0);
    EXPECT_TRUE(sheComesTo("thirty_sleepcry"));
    gameData().setCurrentKaiXinDu(50);
    EXPECT_TRUE(sheComesTo("thirty_sleep"));
}

TEST_F(Bedroom, ALevelGainedHereShowsABannerAndSheStays) {
    enter(4);
    // Adds exactly the experience that level 4 asks for, which is just enough to reach level 5.
    gameData().addJingYan(gameData().getLevelUpJingYanByLevelIndex(4));
    ASSERT_TRUE(stepUntil([&] { return find<UI_SimpleLevelUpDialog>() != nullptr; }));
    stepSeconds(3);
    EXPECT_EQ(gameData().getCurrentLevel(), 5);
    EXPECT_FALSE(find<UI_SimpleLevelUpDialog>());
    EXPECT_TRUE(find<KVT_SleepScene>());
}

TEST_F(Bedroom, LeavingThroughTheMapWithTheLightOffDoesNotLetHerPlayAsleep) {
    enter(4);
    tap(kLampOn);
    // The light is still off on leaving, so the sleep state has to be cleared on the way through
    // the map.
    open(createMapScene);
    stepSeconds(1.1);
    tap("map_any_1.png");
    EXPECT_FALSE(gameData().getIfSleepState());
}

}  // namespace
