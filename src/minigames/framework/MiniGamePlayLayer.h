#pragma once

#include <string>

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameDelegates.h"
#include "minigames/framework/MiniGameRules.h"

/// What the nine games have in common: the scene around the game, the course of a play (waiting for the start
/// overlay, running, over), the clock, the score, and the way from the game-over pop-up to the result.
///
/// A game passes its id to the constructor, builds its world in `init`, schedules its own update, and has
///
///     Scene* Game::scene() { return create()->assembleScene({.background = ..., .seconds = 45}); }
///     void Game::update(float) { if (isRunning()) GameTimeUpdate(); }
class MiniGamePlayLayer : public MiniGameBaseLayer,
                          public MiniGameTapLayerFinishedDelegate,
                          public MiniGameCountDownFinishedDelegate,
                          public MiniGameGameOverDelegate {
public:
    /// An override calls this one too.
    void goStart() override { state_ = State::Running; }
    void ToResult() override;

    bool isRunning() const { return state_ == State::Running; }
    bool isOver() const { return state_ == State::Over; }

    /// The result counts the score as it is when the game-over pop-up is closed.
    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    void addScore(int points) { score_ += points; }

    FrameClock& frameClock() { return clock_; }

    /// Shows the game-over pop-up, the first time only.
    void endPlay();

protected:
    enum class Start { CountDown, Tap, AtOnce };

    struct Staging {
        /// Full path of the picture behind the game; none when empty.
        std::string background = {};
        /// The same for a picture laid over the background, which shows through it.
        std::string scenery = {};
        /// 0 for a game without a clock.
        int seconds = 0;
        Start start = Start::CountDown;
        /// The background lies at -2, the scenery at -1, the head-up display at 3 and the overlays at 10.
        int z = 0;
    };

    explicit MiniGamePlayLayer(int gameId);

    /// A new scene of this layer, its background, the head-up display and the start overlay. The display
    /// updates after all that `init` has scheduled.
    engine::Scene* assembleScene(const Staging& staging);

    /// Null until the scene is assembled.
    MiniGameCommomBgLayer* hud() const { return hud_; }
    /// Hands the time and the score to the display.
    void report() { hud_->getScoreAndTimer(clock_.secondsLeft(), score_); }
    /// One frame of a timed game: ticks, reports, and ends the play when the time is up. A game with another
    /// rule for its end does these steps itself.
    virtual void GameTimeUpdate();

    virtual int coinsFor(int score) const { return coinsForScore(gameId_, score); }

private:
    enum class State { Waiting, Running, Over };

    void initCountDownLayer();
    void initTapLayer();

    engine::Ref<MiniGameCommomBgLayer> hud_;
    State state_ = State::Waiting;
    FrameClock clock_;
    int gameId_;
    int score_ = 0;
    int best_;
};
