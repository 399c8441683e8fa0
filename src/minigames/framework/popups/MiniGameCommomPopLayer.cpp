/*
 * Records the prize in the shared game service, then builds a panel whose buttons close it or lead
 * on to the main page.
 */
#include "minigames/framework/popups/MiniGameCommomPopLayer.h"

#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePanel.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prop) {
    // The prize is kept in the shared service because the box scene reads it from there when it
    // awards a win.
    MiniGameSharedService::getGameInstance()->setPropInfoNode(prop);
    return sceneHolding(create());
}

bool MiniGameCommomPopLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    Sprite* panel = addPanel(addPopUpBackdrop(this), "mb1.png");
    addCommonButton(panel, "buy1.png", "buy2.png", pointIn(panel, 0.5f, 0.65f), [this] { BuyAllProp(); });
    addCommonButton(panel, "win1.png", "win2.png", pointIn(panel, 0.5f, 0.35f), [this] { UseThisProp(); });
    addCloseButton(panel, [this] { ClosePopLayer(); });
    return true;
}

void MiniGameCommomPopLayer::UseThisProp() {
    // Nothing after this touches a member, since removal may destroy the layer.
    ClosePopLayer();
    director().pushScene(MiniGameMainPage::scene(4, true));
}
