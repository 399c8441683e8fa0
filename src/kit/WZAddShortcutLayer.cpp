#include "kit/WZAddShortcutLayer.h"

#include "bridge/NQAD.h"
#include "bridge/NQSpread.h"
#include "core/Notifications.h"
#include "core/Saving.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "kit/Stagecraft.h"
#include "kit/WZPopLayer.h"

using namespace engine;

Scene* WZAddShortcutLayer::scene() {
    return sceneHolding(create());
}

bool WZAddShortcutLayer::init() {
    if (!Layer::init()) return false;
    addChild(ColorLayer::create(kBlack, 0))->runAction(fadeTo(0.2f, kDimmedOpacity));
    addChild(WZUI::WZPopLayer::createModal());

    Sprite* panel = addSprite(this, "shortcut/ui_tkt.png", windowSize().center());
    panel->setScale(0);
    panel->runAction(scaleTo(0.2f, 1.0f));

    const Vec2 center = panel->getAnchorPointInPoints();
    addButton(panel, "shortcut/ui_gb.png", "shortcut/ui_gb.png", center + Vec2{236, 268},
              [this] { menuCloseCallback(); });
    addButton(panel, "shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png", center + Vec2{0, -165},
              [this] { menuDoneCallback(); });
    return true;
}

void WZAddShortcutLayer::menuCloseCallback() {
    if (delegate_) delegate_->onRemoveDialog();
}

void WZAddShortcutLayer::menuDoneCallback() {
    NQAD::logFlurryEvent("Click3190mOK");
    NQSpread::addToScreen();
    postNotification(notification::kHideAddShortcutMenu);
    saveValue(kHasShortcutKey, true);
    menuCloseCallback();
}
