#pragma once

#include "minigames/framework/MiniGameDelegates.h"
#include "minigames/framework/MiniGamePopLayer.h"

/// Dims the game until the first touch, which it swallows; then starts the game and removes itself.
class MiniGameTapLayer : public engine::Layer {
public:
    /// Either is to be added to the game's scene.
    static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);
    static MiniGameTapLayer* create(MiniGameTapLayerFinishedDelegate* delegate);
    explicit MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate) : delegate_(delegate) {}

    bool init() override;
    void update(float seconds) override;

private:
    engine::Ref<MINIGAMEUI::MiniGamePopLayer> popLayer_;
    MiniGameTapLayerFinishedDelegate* delegate_;
};
