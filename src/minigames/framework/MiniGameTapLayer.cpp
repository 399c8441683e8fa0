/*
 * Covers the waiting game with a half-dark layer and an animated finger, and checks at each update
 * whether the layer has been touched.
 */
#include "minigames/framework/MiniGameTapLayer.h"

#include "bridge/NQAD.h"
#include "engine/actions/Actions.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
    return sceneHolding(create(delegate), 1);
}

MiniGameTapLayer* MiniGameTapLayer::create(MiniGameTapLayerFinishedDelegate* delegate) {
    return makeAndInit<MiniGameTapLayer>(delegate);
}

bool MiniGameTapLayer::init() {
    NQAD::showAD(true);
    popLayer_ = MINIGAMEUI::MiniGamePopLayer::addModal(this);
    popLayer_->setOpacity(128);
    Sprite* finger = addCommonSprite(popLayer_, "shouzhi1.png", designPoint(0.5f, 0.5f));
    finger->runAction(
        forever(animate(framesOf(MiniGameUtil::getUICommonPath, {"shouzhi1.png", "shouzhi2.png"}), 0.1f)));
    scheduleUpdate();
    return true;
}

void MiniGameTapLayer::update(float) {
    if (!popLayer_->wasTouched()) return;
    // The game is started before the removal, which may release this object; nothing may use a
    // member after that.
    if (delegate_) delegate_->goStart();
    removeFromParent();
}
