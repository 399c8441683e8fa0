#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "kit/WZUtilities.h"

/// One picture, centred and scaled to cover the window. Without the picture the layer stays empty.
class WZBgLayer : public engine::Layer {
public:
    static WZBgLayer* layerWithFile(std::string_view picture);
    static WZBgLayer* layerWithTexture(engine::Texture* texture);

    virtual bool initWithFile(std::string_view picture);
    virtual bool initWithTexture(engine::Texture* texture);

    static float calculateFillScaleTimes(engine::Size size) {
        return WZUtilities::calculateFillScaleTimes(size);
    }

    /// The new picture keeps the old one's place and scale.
    void setBackground(std::string_view picture);
    void setBackground(engine::Texture* texture);
    engine::Texture* getBackgroundTexture() const { return sprite_ ? sprite_->getTexture() : nullptr; }

private:
    engine::Ref<engine::Sprite> sprite_;
};
