#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"

/// Says which level the chosen game (`globle_GameId`) needs. No screen opens it.
class MiniGameLevel : public MiniGameBaseLayer {
public:
    static engine::Scene* scene();
    static MiniGameLevel* create() { return engine::makeAndInit<MiniGameLevel>(); }

    bool init() override;

    void actionEndCallback() { close(); }
    void close() { removeFromParent(); }

private:
    /// Unlike the game-over pop-up, this one shows no advertisement.
    static void loadADInterstitial() {}
};
