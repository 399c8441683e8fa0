/*
 * Puts each screen behind a plain function that returns a Scene or a Node, so code that opens one
 * needs neither its header nor its class. Nothing is kept here: the caller gets the pointer and
 * has to run or attach it.
 */
#include "kit/Screens.h"

#include "minigames/framework/MiniGameMainPage.h"
#include "scenes/bedroom/KVT_SleepScene.h"
#include "scenes/care/KVT_LookAfterScene.h"
#include "scenes/dining/KVT_DiningScene.h"
#include "scenes/map/KVT_MapScene.h"
#include "scenes/shop/KVT_FoodScene.h"
#include "scenes/title/KVT_StartScene.h"
#include "ui/UI_EnergyNotEnoughDialog.h"

using namespace engine;

Scene* createTitleScene() {
    return KVT_StartScene::scene();
}

Scene* createMapScene() {
    return KVT_MapScene::createScene();
}

Scene* createCareRoomScene() {
    return KVT_LookAfterScene::createScene();
}

Scene* createDiningRoomScene() {
    return KVT_DiningScene::createScene();
}

Scene* createBedroomScene() {
    return KVT_SleepScene::createScene();
}

Scene* createFoodShopScene() {
    return KVT_FoodScene::createScene();
}

Scene* createMiniGameHubScene() {
    return MiniGameMainPage::scene(4, false);
}

Node* createEnergyDialog() {
    return UI_EnergyNotEnoughDialog::create();
}
