#include "kit/Screens.h"

#include "scenes/care/KVT_LookAfterScene.h"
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
    return Scene::create();
}

Scene* createBedroomScene() {
    return Scene::create();
}

Scene* createFoodShopScene() {
    return Scene::create();
}

Scene* createMiniGameHubScene() {
    return Scene::create();
}

Node* createEnergyDialog() {
    return UI_EnergyNotEnoughDialog::create();
}
