/*
 * Builds the bars, clock, score and pause button at the top of a play, and keeps the numbers up to
 * date. The game hands in time and score, which are merely stored until the next update shows
 * them. Pausing pushes another scene and leaves a flag for the game to find when it goes on.
 */
#include "minigames/framework/MiniGameCommomBgLayer.h"

#include "bridge/NQAD.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr float kBannerHeight = 100;
constexpr float kHalfDigitHeight = 20;

/// The line through the middle of the clock and of the word "Score".
float readoutY() {
    return kMiniGameSizeDevice.height - dynamicValue(73.5f);
}

}  // namespace

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool showTimer, int seconds) {
    return makeAndInit<MiniGameCommomBgLayer>(showTimer, seconds);
}

bool MiniGameCommomBgLayer::init() {
    NQAD::showAD(true);
    Layer* layer = addChild(createTopLayer(), 5);
    addTopBar(layer, "ui_ad.png", 0);
    addGameBar(layer);
    if (showTimer_) addTimer(layer);
    addScore(layer);
    scheduleUpdate();
    return true;
}

void MiniGameCommomBgLayer::addGameBar(Node* layer) {
    Sprite* bar = addTopBar(layer, "gamebar1.png", 0, kBannerHeight);
    MenuItem* pause = addCommonButton(bar, "pause1.png", "pause2.png", {}, [this] { Pause(); });
    // Placed after it is made, because the position depends on the button's own width.
    pause->setPosition(bar->getWidth() - pause->getWidth() * 0.5f, bar->getHeight() * 0.6f);
}

void MiniGameCommomBgLayer::addTimer(Node* layer) {
    Sprite* clock = addCommonSprite(layer, "clock.png", {});
    clock->setPosition(clock->getWidth() * 0.5f, readoutY());
    timerLabel_ =
        addNumber(layer, "time_", seconds_, {clock->getWidth() * 1.05f, readoutY() - kHalfDigitHeight});
}

void MiniGameCommomBgLayer::addScore(Node* layer) {
    const float width = kMiniGameSizeDevice.width;
    addCommonSprite(layer, "sc.png", {width * 0.45f, readoutY()});
    scoreLabel_ = addNumber(layer, "time_", score_, {width * 0.55f, readoutY() - kHalfDigitHeight});
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    seconds_ = seconds;
    score_ = score;
}

void MiniGameCommomBgLayer::update(float) {
    // Without a timer `timerLabel_` stays null, so `showTimer_` must be tested before the label is
    // used.
    if (showTimer_ && seconds_ >= 0) showTime();
    if (score_ >= 0) scoreLabel_->showNumber(score_);
}

void MiniGameCommomBgLayer::showTime() {
    // Starting from 11, the first tick sounds at 10 and then once for each lower second, as the
    // further frames of that second find it already stored. If time is added at 7, it stays silent
    // until 6.
    if (seconds_ < lastTickedSecond_) {
        playCommonSound("counter.mp3");
        lastTickedSecond_ = seconds_;
    }
    timerLabel_->showNumber(seconds_);
}

void MiniGameCommomBgLayer::Pause() {
    // Before the button's sound, which would otherwise be cut off too.
    audio::stopAllEffects();
    playMiniGameButtonSound();
    director().pushScene(MiniGamePause::scene());
    wasPaused = true;
}
