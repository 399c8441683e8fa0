/*
 * Opens the hub's pop-ups one after another and checks what each of them stores, spends or shows.
 * A prize takes the longest path: it is chosen in one pop-up, a game is played for it, and a box
 * then decides whether it is saved under its key. The other pop-ups are added over the running
 * scene and need no game. The fixture is itself the purchase delegate and counts the calls it
 * gets.
 */
#include "engine/base/Random.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/popups/MiniGameBoxScene.h"
#include "minigames/framework/popups/MiniGameCommomPopLayer.h"
#include "minigames/framework/popups/MiniGameLevel.h"
#include "minigames/framework/popups/MiniGamePurchasePopLayer.h"
#include "tests/support/MiniGameTest.h"

using namespace engine;
using namespace testing;

namespace {

class MiniGamePopUpsTest : public MiniGameTest, public MiniGamePurchaseFinishedDelegate {
protected:
    void SetUp() override { openHub(); }
    void purchaseFinished(Node*) override { ++purchases_; }

    void show(Scene* popUp) {
        director().getRunningScene()->addChild(popUp, 50);
        stepSeconds(0.6);
    }

    static MiniGamePropInfo* prize() {
        MiniGamePropInfo* prop = MiniGamePropInfo::create();
        prop->setPicName("MiniGames/UICommon/heart.png");
        prop->setKeyName("prize");
        return prop;
    }

    /// Of three boxes, the last holds the prize.
    void openBox(int index) {
        // The random source is fixed before the box scene is created, so the winning box is known
        // by the time one is tapped.
        setRandomSource([] { return 12u; });
        director().pushScene(MiniGameBoxScene::scene(3));
        stepSeconds(0.5);
        tap(centerOf(findAll("MiniGames/UICommon/xz1.png").at(index)));
        stepSeconds(2);
    }

    int purchases_ = 0;
};

TEST_F(MiniGamePopUpsTest, APrizeIsPlayedForAndWonInTheRightBoxOnly) {
    show(MiniGameCommomPopLayer::scene(prize()));
    press("win1.png");
    EXPECT_EQ(director().getSceneCount(), 3);

    openBox(0);
    EXPECT_TRUE(shows("MiniGames/UICommon/sorry.png"));
    EXPECT_FALSE(store().getBool("prize"));
    press("done1.png");
    // The button does not answer yet: the scene count stays at 4 until another second has passed.
    EXPECT_EQ(director().getSceneCount(), 4);
    stepSeconds(1);
    press("done1.png");
    EXPECT_EQ(director().getSceneCount(), 3);

    openBox(2);
    EXPECT_TRUE(shows("MiniGames/UICommon/heart.png"));
    EXPECT_TRUE(store().getBool("prize"));
    stepSeconds(1);
    press("done1.png");
    // A wrong box leads back to the game at count 3. The right one leaves the game as well, so the
    // count drops from 4 to 2 and the hub is on top.
    EXPECT_EQ(director().getSceneCount(), 2);
}

TEST_F(MiniGamePopUpsTest, AWonBoxWithoutAPrizeStoresNothing) {
    // No prize was chosen beforehand, so the winning box shows the congratulation picture and not
    // that of a prize.
    openBox(2);
    EXPECT_TRUE(shows("MiniGames/UICommon/congrat.png"));
    EXPECT_FALSE(store().get(""));
}

TEST_F(MiniGamePopUpsTest, TheNeededLevelIsTheFirstForAnUnlistedGame) {
    // Games 9 and -1 have no level of their own and fall back to level 1.
    for (const auto& [game, level] : {std::pair{2, 3}, {8, 10}, {9, 1}, {-1, 1}}) {
        globle_GameId = game;
        show(MiniGameLevel::scene());
        EXPECT_THAT(numbersIn(find<MiniGameLevel>()), ElementsAre(level));
        press("mok1.png");
        EXPECT_FALSE(find<MiniGameLevel>());
    }
}

TEST_F(MiniGamePopUpsTest, GemsAreSpentOnlyWhenThereAreEnough) {
    store().setInt("My_Gems", 450);
    // The first purchase takes 300 of the 450 gems. The remaining 150 do not cover the second, so
    // the delegate is not called again and the pop-up stays open with balance and price.
    for (int attempt = 0; attempt < 2; ++attempt) {
        show(MiniGamePurchasePopLayer::scene(300, this));
        press("unlock1.png");
    }
    EXPECT_EQ(purchases_, 1);
    EXPECT_EQ(savedInt("My_Gems"), 150);
    EXPECT_THAT(numbersIn(find<MiniGamePurchasePopLayer>()), ElementsAre(150, 300));
}

}  // namespace
