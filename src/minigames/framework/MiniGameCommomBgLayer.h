#pragma once

#include "engine/scene/Layer.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"

/// The head-up display of a play: the banner strip, and below it the time, the score and the pause button.
/// It covers the top 200 points of the window, and ticks through the last ten seconds.
class MiniGameCommomBgLayer : public engine::Layer {
public:
    static MiniGameCommomBgLayer* creatUILayer(bool showTimer, int seconds);
    static engine::Scene* scene() { return engine::Scene::create(); }
    MiniGameCommomBgLayer(bool showTimer, int seconds) : showTimer_(showTimer), seconds_(seconds) {}

    bool init() override;
    void update(float seconds) override;

    /// What to show from the next update on. A negative number leaves its label as it is.
    void getScoreAndTimer(int seconds, int score);

    /// Silences all effects and pushes the pause screen.
    void Pause();

    /// Set by `Pause`, for a game that has a sound to restart. The display never clears it.
    bool wasPaused = false;

private:
    void addGameBar(engine::Node* layer);
    void addTimer(engine::Node* layer);
    void addScore(engine::Node* layer);
    void showTime();

    engine::Ref<MiniGameImageLabelSprite> timerLabel_;
    engine::Ref<MiniGameImageLabelSprite> scoreLabel_;
    bool showTimer_;
    int seconds_;
    int score_ = 0;
    int lastTickedSecond_ = 11;
};
