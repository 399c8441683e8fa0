#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameSharedService.h"

/// The screen that is pushed over a game to freeze it. Leaving the play from here pays nothing.
class MiniGamePause : public MiniGameBaseLayer {
public:
    static engine::Scene* scene();

    bool init() override;

    /// Back to the game, half a second later.
    void closePause();
    void Restart();
    void Quit();

private:
    void addTitleBar();
    void addChoices();
    void popNow();

    engine::Ref<engine::Layer> topLayer_;
    int gameId_ = globle_GameId;
};
