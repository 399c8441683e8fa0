/*
 * Builds the backdrop and the game layer, then watches the jumper: each frame it passes the
 * greatest height on as the score, until the jumper has fallen out and the play ends. A start only
 * arms the jumper, whose next landing begins the leap.
 */
#include "minigames/jumper/MiniGameJumpScene.h"

#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

bool MiniGameJumpScene::init() {
    if (!MiniGamePlayLayer::init()) return false;
    const auto [width, height] = kMiniGameSizeDevice;

    Sprite* sky = addBackdrop("bj1.png");
    if (Texture* strip = sky->getTexture()) strip->setWrap(Texture::Wrap::Clamp, Texture::Wrap::Repeat);
    sky->setTextureRect({0, 0, width, height * JumpGameLayer::kHeightInWindows});
    Sprite* meadow = addBackdrop("bj3.png");
    meadow->setScale(width / meadow->getWidth(), height / meadow->getHeight());

    gameLayer_ = addChild(JumpGameLayer::createLevel({sky, meadow}), 1);
    // Last, so that the score is that of this frame's jump.
    scheduleUpdate();
    return true;
}

Sprite* MiniGameJumpScene::addBackdrop(std::string_view file) {
    Sprite* backdrop = addSprite(this, MiniGameUtil::getJumpPath(file), {0, 0}, -1);
    backdrop->setAnchorPoint({0, 0});
    return backdrop;
}

void MiniGameJumpScene::goStart() {
    MiniGamePlayLayer::goStart();
    gameLayer_->jumper()->arm();
}

// An idle or armed jumper matches neither branch, so the hops before the leap report nothing.
void MiniGameJumpScene::update(float) {
    const Jumper* jumper = gameLayer_->jumper();
    if (jumper->isPlaying()) {
        setScore(jumper->greatestHeight());
        report();
    } else if (jumper->hasFallenOut()) {
        endPlay();
    }
}
