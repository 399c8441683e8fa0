#include "kit/Screens.h"

#include "minigames/framework/MiniGameMainPage.h"
#include "scenes/care/KVT_LookAfterScene.h"
#include "scenes/dining/KVT_DiningScene.h"
#include "scenes/shop/KVT_FoodScene.h"
#include "ui/UI_EnergyNotEnoughDialog.h"

using namespace engine;

Scene* createTitleScene() {
    return Scene::create();
}

Scene* createMapScene() {
    return Scene::create();
}

Scene* createCareRoomScene() {
    return KVT_LookAfterScene::createScene();
}

Scene* createDiningRoomScene() {
    return KVT_DiningScene::createScene();
}

Scene* createBedroomScene() {
    return Scene::create();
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
