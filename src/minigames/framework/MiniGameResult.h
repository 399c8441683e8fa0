#pragma once

#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameSharedService.h"

/// Shows what a play has won, and pays it when the player leaves. The buttons ignore the first half second,
/// so that the tap meant for the game-over pop-up cannot hit them.
class MiniGameResult : public engine::Layer {
public:
    /// To be added to the game's scene. A negative score shows as 0.
    static engine::Scene* scene(int score, int coins, int best);
    MiniGameResult(int score, int coins, int best) : score_(score), coins_(coins), best_(best) {}

    bool init() override;
    void update(float) override { ++frames_; }

    void Restart();
    void Quit();
    /// The only way out when the coins complete the level. It leaves them for the care room to pay, so that
    /// the level-up happens there.
    void QuitAndLevelUp();

    /// Pays the coins, and the happiness that comes with them.
    void upLoadData();

    void initGameOver();

private:
    void initResultLayer();
    void addScores(engine::Node* panel);
    void addWinnings(engine::Node* panel);
    void addButtons(engine::Node* panel);
    bool completesLevel() const;
    /// True for one press only.
    bool acceptPress();

    engine::Ref<MINIGAMEUI::MiniGamePopLayer> popLayer_;
    int gameId_ = globle_GameId;
    int score_;
    int coins_;
    int best_;
    int frames_ = 0;
    bool leaving_ = false;
};
