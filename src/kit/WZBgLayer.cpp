#include "kit/WZBgLayer.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

WZBgLayer* WZBgLayer::layerWithFile(std::string_view picture) {
    return layerWithTexture(textureCache().load(picture));
}

WZBgLayer* WZBgLayer::layerWithTexture(Texture* texture) {
    auto* layer = make<WZBgLayer>();
    return layer->initWithTexture(texture) ? layer : nullptr;
}

bool WZBgLayer::initWithFile(std::string_view picture) {
    return initWithTexture(textureCache().load(picture));
}

bool WZBgLayer::initWithTexture(Texture* texture) {
    if (!Layer::init()) return false;
    sprite_ = addChild(Sprite::create(SpriteFrame::whole(texture)));
    sprite_->setPosition(windowSize().center());
    if (texture) sprite_->setScale(calculateFillScaleTimes(sprite_->getContentSize()));
    return true;
}

void WZBgLayer::setBackground(std::string_view picture) {
    setBackground(textureCache().load(picture));
}

void WZBgLayer::setBackground(Texture* texture) {
    if (sprite_) sprite_->setFrame(SpriteFrame::whole(texture));
}
