/*
 * Checks the layer that scenes build on: the back key, which layer gCurIAP points to as scenes
 * come and go, and when the mini games may open.
 */
#include "kit/WZIAPScene.h"

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "tests/support/EmptyStage.h"

using namespace engine;

namespace {

class SceneBase : public EmptyStage {
protected:
    WZIAPScene* room = stage->addChild(makeAndInit<WZIAPScene>());
};

TEST_F(SceneBase, TheBackKeyAsksForTheExitConfirmation) {
    back();
    EXPECT_THAT(eventNames(EventKind::Java), testing::ElementsAre("showExitConfirmDlg"));
}

TEST_F(SceneBase, IsCurrentAgainWhenTheSceneAboveItHasGone) {
    Scene* shop = Scene::create();
    const Node* shopLayer = shop->addChild(makeAndInit<WZIAPScene>());
    director().pushScene(shop);
    step();
    EXPECT_EQ(gCurIAP, shopLayer);

    director().popScene();
    step(2);
    EXPECT_EQ(gCurIAP, room);
}

// The save is never given energy. Playing level 2 as a level 2 player brings a dialog, while level
// 1 opens the games.
TEST_F(SceneBase, WithoutEnergyTheMiniGamesOpenOnlyAtAnOlderLevel) {
    gameData().setCurrentLevel(2);
    gameShared().setCurrentPlayLevel(2);
    room->addMiniGameButton(room)->setPosition(100, 100);
    stepSeconds(0.5);

    tap({100, 100});
    EXPECT_EQ(director().getSceneCount(), 1);
    Node* dialog = stage->getChildren().back();
    ASSERT_EQ(dialog->getLocalZOrder(), 140);

    // Taken away before the second tap, so that only the play level differs.
    dialog->removeFromParent();
    gameShared().setCurrentPlayLevel(1);
    tap({100, 100});
    EXPECT_EQ(director().getSceneCount(), 2);
}

}  // namespace
