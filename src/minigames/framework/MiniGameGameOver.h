#pragma once

#include "engine/scene/Layer.h"
#include "minigames/framework/MiniGameDelegates.h"

/// The pop-up that ends a play. Its button asks the game for the result, and removes it.
class MiniGameGameOver : public engine::Layer {
public:
    /// To be added to the game's scene.
    static engine::Scene* scene(MiniGameGameOverDelegate* delegate);
    explicit MiniGameGameOver(MiniGameGameOverDelegate* delegate) : delegate_(delegate) {}

    bool init() override;
    void actionEndCallback();

private:
    static void loadADInterstitial();

    MiniGameGameOverDelegate* delegate_;
};
