/*
 * Opens the mini game hub from the care room and checks how its taps, scrolling, coin count and
 * game start behave. Scenes are stacked as room, hub and game, so the scene count tells whether a
 * game was entered once and left properly. Winnings reach the hub through globals that are set
 * before it opens. Several tests tap twice or too early to show that the extra tap has no effect.
 */
#include "kit/Screens.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/bots/HubSteps.h"

using namespace engine;
using namespace testing;

namespace {

using MiniGameHubTest = MiniGameTest;

TEST_F(MiniGameHubTest, TheCareRoomOpensItAndItsCloseButtonLeadsBack) {
    seedPlayer(5, 730);
    open(createCareRoomScene);
    const Scene* room = director().getRunningScene();
    stepSeconds(1);
    tap("kvt_ui_minigame.png");
    ASSERT_TRUE(find<MiniGameMainPage>());
    EXPECT_THAT(texts(), ElementsAre("730"));

    press("guanbi1.png");
    // The second press comes while the first is being carried out and must not close the room as
    // well.
    press("guanbi1.png");
    stepSeconds(2);
    EXPECT_EQ(director().getRunningScene(), room);
}

TEST_F(MiniGameHubTest, ADragScrollsAndATapChooses) {
    openHub();
    // Six points of movement make a scroll, while four still count as a tap on the game under the
    // finger.
    drag({470, 600}, {470, 606}, 6);
    EXPECT_FALSE(find<MiniGameReminder>());

    stepSeconds(1);
    drag({470, 600}, {470, 604}, 4);
    EXPECT_TRUE(shows("MiniGames/UICommon/remind4.png"));
    EXPECT_EQ(targetScore, 5500);
}

TEST_F(MiniGameHubTest, EveryGameCanBeReachedOnAShortWindow) {
    setFrame({640, 960});
    for (int id = 1; id <= kMiniGameCount; ++id) {
        startGame(id);
        EXPECT_EQ(globle_GameId, id);
        // The count is 3 for every game, so each return has removed the scene before it.
        EXPECT_EQ(director().getSceneCount(), 3);
        MiniGameMainPage::returnFromGame();
        step(2);
    }
}

TEST_F(MiniGameHubTest, WinningsAreCountedUpBeforeAnyTapIsObeyed) {
    // The 545 coins already include the 45 just won, so the hub starts its display at 500 and
    // counts up.
    seedPlayer(5, 545);
    globle_GameId = 3;
    getCoin = 45;
    openHub();
    EXPECT_THAT(texts(), ElementsAre("500"));
    EXPECT_EQ(find("MiniGames/UICommon/jinbi1.png")->getParent()->getTag(), 3);

    press("guanbi1.png");
    press("game1.png");
    step(50);
    EXPECT_THAT(texts(), ElementsAre("502"));
    // The display rises by two coins every three frames. From 502, 21 rises make 544 after 63
    // frames, and the 22nd, in frame 66, adds the last single coin.
    step(22 * 3 - 1);
    EXPECT_THAT(texts(), ElementsAre("544"));
    step();
    EXPECT_THAT(texts(), ElementsAre("545"));
    EXPECT_FALSE(shows("MiniGames/UICommon/jinbi1.png"));

    press("game1.png");
    EXPECT_TRUE(find<MiniGameReminder>());
}

TEST_F(MiniGameHubTest, TwoTapsOnStartLaunchTheGameOnceHalfASecondAfterTheFirst) {
    openHub();
    pickMiniGame(*this, 5);
    EXPECT_TRUE(shows("MiniGames/UICommon/name5.png"));
    press("start.png");
    step(15);
    press("start.png");
    step(10);
    EXPECT_TRUE(find<MiniGameReminder>());

    // The launch comes about 30 frames after the first press. Had the second press restarted the
    // wait, the reminder would still be open.
    step(6);
    // Holding the scene lets the later comparison tell it from a second launch, which would have
    // put another scene in its place.
    const engine::Ref<MiniGameFishingScene> game = find<MiniGameFishingScene>();
    ASSERT_TRUE(game);
    stepSeconds(1);
    EXPECT_EQ(find<MiniGameFishingScene>(), game);
    EXPECT_EQ(director().getSceneCount(), 3);
    EXPECT_EQ(std::ranges::count(eventNames(EventKind::Sound), "MiniGames/UICommon/button.wav"), 3);
}

}  // namespace
