#pragma once

#include "kit/WZPopLayer.h"
#include "minigames/framework/MiniGameUtil.h"

using MiniGamePopLayerCloseDelegate = PopLayerCloseDelegate;

namespace MINIGAMEUI {

/// What every mini-game overlay stands on, so that nothing below it can be touched.
class MiniGamePopLayer : public WZUI::WZPopLayer {
public:
    using WZPopLayer::create;
    static MiniGamePopLayer* create() { return engine::makeAndInit<MiniGamePopLayer>(); }

    /// Adds a transparent one that stays when it is touched.
    static MiniGamePopLayer* addModal(engine::Node* overlay) {
        MiniGamePopLayer* layer = overlay->addChild(create());
        layer->setIsSelfDismiss(false);
        MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
        return layer;
    }
};

}  // namespace MINIGAMEUI
