#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGamePropInfo.h"

/// Offers to buy a prize or to play for it. No screen opens it.
class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    /// Makes `prop` the prize being played for.
    static engine::Scene* scene(MiniGamePropInfo* prop);
    static MiniGameCommomPopLayer* create() { return engine::makeAndInit<MiniGameCommomPopLayer>(); }

    bool init() override;

    void BuyAllProp() { ClosePopLayer(); }
    void UseThisProp();
    void ClosePopLayer() { removeFromParent(); }
};
