#pragma once

#include "engine/scene/Layer.h"
#include "minigames/framework/MiniGameDelegates.h"

/// Shows 3, 2, 1 and GO for a second each while it swallows all touches, then starts the game and removes
/// itself.
class MiniGameCountDownLayer : public engine::Layer {
public:
    /// To be added to the game's scene.
    static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);
    static MiniGameCountDownLayer* create() { return engine::makeAndInit<MiniGameCountDownLayer>(); }

    bool init() override;

private:
    void finish();

    MiniGameCountDownFinishedDelegate* delegate_ = nullptr;
};
