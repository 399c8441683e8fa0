/*
 * Drives the title screen of a launched game and reads the effects from the stored state and the
 * recorded events. Opening the scene a second time stands for a later visit and shows what was
 * remembered.
 */
#include "core/GameDataService.h"
#include "engine/audio/Audio.h"
#include "kit/Screens.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr char kShortcutButton[] = "shortcut/add_2_screen.png";

class Title : public PlayTest {
protected:
    void SetUp() override {
        launch();
        stepSeconds(1.5);
        // Drops the events of the launch, so that the tests can compare exact lists.
        takeEvents();
    }
};

TEST_F(Title, WakesHerKeepingTheEnergySheGainedAndEndsTheLevelBeingPlayed) {
    gameData().startMeterClocks();
    gameData().setCurrentTiLi(0);
    gameData().setIfSleepState(true);
    store().setInt("LEVEL_CURRENT_PLAY", 3);
    shiftClock(600);

    open(createTitleScene);

    EXPECT_FALSE(gameData().getIfSleepState());
    EXPECT_EQ(store().getInt("LEVEL_CURRENT_PLAY"), 0);
    // Ten minutes of sleep from zero must give a tenth of the maximum, credited by opening the
    // title.
    EXPECT_NEAR(gameData().getCurrentTiLi() / static_cast<float>(gameData().getMaxTiLiByLevelIndex(1)), 0.1,
                0.001);
}

TEST_F(Title, TheMusicSwitchIsRememberedBetweenVisits) {
    tap("ui_music_1.png");
    EXPECT_FALSE(audio::isMusicPlaying());

    open(createTitleScene);
    // This picture is there to tap only if the switch stayed off across the visits.
    tap("ui_music_3.png");
    EXPECT_THAT(eventNames(EventKind::Music), ElementsAre("game.mp3"));
    EXPECT_TRUE(shows("ui_music_1.png"));
}

TEST_F(Title, ThePromotionButtonsReachThePlatformAndTheHiddenOneIsDead) {
    tap("ui_btnn_1.png");
    tap("ui_start.png");
    tap({75, 75});
    EXPECT_THAT(eventNames(EventKind::Java), ElementsAre("showMoreApp", "open3190mUrl"));
    EXPECT_TRUE(shows("ui_yw.png"));
}

TEST_F(Title, TheShortcutButtonGoesForGoodOnceTheShortcutIsAdded) {
    tap(kShortcutButton);
    stepSeconds(0.3);
    tap("shortcut/ui_btn_1.png");
    EXPECT_THAT(eventNames(EventKind::Java), Contains("addToScreen"));
    stepSeconds(3);
    // In this visit the button is merely shrunk to nothing; the next visit must not show it.
    EXPECT_EQ(find(kShortcutButton)->getScaleX(), 0);

    open(createTitleScene);
    EXPECT_FALSE(shows(kShortcutButton));
}

}  // namespace
