#include "kit/WZPopLayer.h"

namespace WZUI {

WZPopLayer* WZPopLayer::createModal() {
    WZPopLayer* layer = create();
    layer->setIsSelfDismiss(false);
    return layer;
}

void WZPopLayer::removeFromParent() {
    ColorLayer::removeFromParent();
    if (backgroundSprite_) backgroundSprite_->removeFromParent();
}

bool WZPopLayer::onTouchBegan(const engine::Touch&) {
    if (!isShown()) return false;
    if (selfDismiss_) removeFromParent();
    touched_ = true;
    return true;
}

void WZPopLayer::tellTarget(Selector selector) {
    if (target_ && selector) (target_->*selector)(this);
}

}  // namespace WZUI
