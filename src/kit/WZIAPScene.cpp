#include "kit/WZIAPScene.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "kit/WZUtilities.h"

using namespace engine;

WZIAPScene::~WZIAPScene() {
    if (gCurIAP == this) gCurIAP = nullptr;
}

bool WZIAPScene::init() {
    if (!WZKeyPadScence::init()) return false;
    setCurrentIAPScene();
    return true;
}

void WZIAPScene::onEnter() {
    setCurrentIAPScene();
}

void WZIAPScene::setCurrentIAPScene() {
    gCurIAP = this;
}

ImageMenuItem* WZIAPScene::addMiniGameButton(Node* layer) {
    const auto open = [this](MenuItem* sender) { showMiniGames(sender); };
    ImageMenuItem* button = addButton(layer, "kvt_ui_minigame.png", "kvt_ui_minigame_1.png", {}, open, 10);
    button->setScale(0.1f);
    button->runAction(pulse(2));
    audio::stopAllEffects();
    return button;
}

void WZIAPScene::showMiniGames(Node*) {
    if (WZUtilities::doWithTiLiNotEnough()) return;
    audio::stopAllEffects();
    director().pushScene(createMiniGameHubScene());
}
