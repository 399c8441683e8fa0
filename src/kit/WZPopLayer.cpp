#include "kit/WZPopLayer.h"

#include "kit/Stagecraft.h"

using namespace engine;

namespace WZUI {

WZPopLayer* WZPopLayer::createModal() {
    WZPopLayer* layer = create();
    layer->setIsSelfDismiss(false);
    return layer;
}

WZPopLayer* WZPopLayer::create(std::initializer_list<Node*> children) {
    WZPopLayer* layer = create();
    for (Node* child : children) layer->addChild(child);
    return layer;
}

WZPopLayer* WZPopLayer::create(std::string_view background, Node* scene, std::string_view titleBar,
                               std::string_view leftButton, std::string_view rightButton,
                               std::string_view icon) {
    WZPopLayer* layer = create();
    layer->setBackgroundSprite(addSprite(scene, background, kSizeDevice.center()));

    Sprite* bar = addSprite(layer, titleBar, {kSizeDevice.width / 2, kSizeDevice.height});
    bar->setAnchorPoint({0.5f, 1});
    const Vec2 middle = bar->getContentSize().center();
    const auto goBack = [layer](MenuItem* sender) { layer->goBackCallBack(sender); };
    addSprite(bar, icon, middle);
    addButton(bar, leftButton, leftButton, {middle.y, middle.y}, goBack);
    addButton(bar, rightButton, rightButton, {bar->getWidth() - middle.y, middle.y}, goBack);
    return layer;
}

void WZPopLayer::removeFromParent() {
    ColorLayer::removeFromParent();
    if (backgroundSprite_) backgroundSprite_->removeFromParent();
}

bool WZPopLayer::onTouchBegan(const Touch&) {
    if (!isShown()) return false;
    if (selfDismiss_) removeFromParent();
    touched_ = true;
    return true;
}

void WZPopLayer::tellTarget(Selector selector) {
    if (target_ && selector) (target_->*selector)(this);
}

}  // namespace WZUI
