/*
 * Sets up the scene around a game and moves its play from waiting to running to over.
 * assembleScene() adds a start overlay that calls goStart(), or calls it directly. A timed game
 * then runs GameTimeUpdate() once a frame until endPlay() adds the game-over pop-up, which leads
 * through ToResult() to the result.
 */
#include "minigames/framework/MiniGamePlayLayer.h"

#include "core/Saving.h"
#include "engine/scene/Director.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameTapLayer.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = -2;
constexpr int kSceneryZ = -1;
constexpr int kHudZ = 3;
constexpr int kOverlayZ = 10;

}  // namespace

// Ids start at 1, so game 1 reads the key at index 0; at() throws for an id outside 1 to 9.
MiniGamePlayLayer::MiniGamePlayLayer(int gameId)
    : gameId_(gameId), best_(store().getInt(kBestScoreKeys.at(gameId - 1))) {}

Scene* MiniGamePlayLayer::assembleScene(const Staging& staging) {
    Scene* scene = Scene::create();
    if (!staging.background.empty()) {
        scene->addChild(MiniGameBgLayer::layerWithFile(staging.background), kBackgroundZ);
    }
    if (!staging.scenery.empty()) scene->addChild(MiniGameBgLayer::layerWithFile(staging.scenery), kSceneryZ);
    clock_ = FrameClock(staging.seconds);
    hud_ = scene->addChild(MiniGameCommomBgLayer::creatUILayer(staging.seconds > 0, staging.seconds), kHudZ);
    // This must come before the switch, because the overlays are added to getParent().
    scene->addChild(this, staging.z);

    switch (staging.start) {
        case Start::CountDown: initCountDownLayer(); break;
        case Start::Tap: initTapLayer(); break;
        case Start::AtOnce: goStart(); break;
    }
    return scene;
}

void MiniGamePlayLayer::initCountDownLayer() {
    getParent()->addChild(MiniGameCountDownLayer::scene(this), kOverlayZ);
}

void MiniGamePlayLayer::initTapLayer() {
    getParent()->addChild(MiniGameTapLayer::scene(this), kOverlayZ);
}

void MiniGamePlayLayer::GameTimeUpdate() {
    clock_.tick();
    report();
    // A clock made with 0 seconds is up after its first tick, so a game without a time limit must
    // not come through here.
    if (clock_.isUp()) endPlay();
}

void MiniGamePlayLayer::endPlay() {
    if (isOver()) return;
    state_ = State::Over;
    getParent()->addChild(MiniGameGameOver::scene(this), kOverlayZ);
}

void MiniGamePlayLayer::ToResult() {
    if (score_ > best_) {
        best_ = score_;
        saveValue(kBestScoreKeys.at(gameId_ - 1), best_);
    }
    director().getRunningScene()->addChild(MiniGameResult::scene(score_, coinsFor(score_), best_), kOverlayZ);
}
