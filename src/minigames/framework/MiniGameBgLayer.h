#pragma once

#include "engine/render/TextureCache.h"
#include "kit/WZBgLayer.h"

/// The picture that covers the window behind a mini-game screen.
class MiniGameBgLayer : public WZBgLayer {
public:
    static MiniGameBgLayer* layerWithFile(std::string_view picture) {
        return layerWithTexture(engine::textureCache().load(picture));
    }

    static MiniGameBgLayer* layerWithTexture(engine::Texture* texture) {
        auto* layer = engine::make<MiniGameBgLayer>();
        layer->initWithTexture(texture);
        return layer;
    }
};
