/*
 * Runs an endless staircase that scrolls under a climber who stays in place after her first hop. A
 * button calls jump(), which moves the climber's index ahead, starts the hop and, after the first
 * one, scrolls the world and adds as many clouds as were hopped. The end of the hop calls land(),
 * which looks up the cloud at that index and either scores or sets off the bomb. An explosion
 * starts a frame count, which update() carries on until the play ends.
 */
#include "minigames/ladder/MiniGameJumpLadderScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameStagecraft.h"
#include "minigames/ladder/LadderRules.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getGetJumpLadderPath;

/// From one cloud to the next.
constexpr Vec2 kStep{124, 88};
constexpr int kFirstClouds = 6;
constexpr float kHopSeconds = 0.2f;
// At 60 frames a second this is 0.3 s, just the length of the three explosion pictures at 0.1 s
// each.
constexpr int kExplosionFrames = 18;

enum Z { kDecorationZ, kCloudZ, kClimberZ, kExplosionZ };

void scroll(Node* node, int clouds) {
    node->runAction(moveBy(kHopSeconds, -kStep * clouds));
}

bool hasLeftTheWindow(const Node* node) {
    // For a node anchored at its left edge or its middle, this leaves nothing of it in the window.
    return node->getPositionX() < -node->getWidth();
}

}  // namespace

Scene* MiniGameJumpLadderScene::scene() {
    MiniGameJumpLadderScene* game = create();
    Scene* scene = game->assembleScene({.background = path("beijing.png"), .seconds = 45});
    // init() has made these two layers without a parent, so they must be attached here, one in
    // front of the game and one behind it.
    scene->addChild(game->buttonLayer_, 3);
    scene->addChild(game->middleGroundLayer_, -1);
    return scene;
}

bool MiniGameJumpLadderScene::init() {
    if (!MiniGamePlayLayer::init()) return false;
    playLayer_ = addChild(createTopLayer(), 1);
    addDecoration()->setPosition(246, 684);
    addDecoration()->setPosition(524, 792);
    addFirstClouds();
    addClimber();
    addMiddleGround();
    addButtons();
    scheduleUpdate();
    return true;
}

void MiniGameJumpLadderScene::addFirstClouds() {
    for (int i = 0; i < kFirstClouds; ++i) {
        // Cloud 0 is bare, 1 to 4 carry treats and 5 is a bomb. That leaves `cloudsSinceBomb_` at
        // 0, so the next two clouds drawn are free of bombs.
        LadderProp* cloud = LadderProp::create(i == kFirstClouds - 1, i == 0 ? 0 : -1);
        addCloud(cloud, Vec2{0.6f * cloud->getWidth(), 0.3f * kMiniGameSizeDevice.height} + kStep * i);
    }
}

void MiniGameJumpLadderScene::addClimber() {
    climber_ = addSprite(playLayer_, path("ren1.png"), steps_.front()->getPosition(), kClimberZ);
    climber_->setAnchorPoint({0.6f, 0});
}

void MiniGameJumpLadderScene::addMiddleGround() {
    middleGroundLayer_ = Layer::create();
    middleGround_ = addSprite(middleGroundLayer_, path("zhongjing.png"), {0, 0});
    middleGround_->setAnchorPoint({0, 0});
}

void MiniGameJumpLadderScene::addButtons() {
    buttons_ = {
        ImageMenuItem::create(path("anniu3.png"), path("anniu4.png"), [this] { oneGridItemClick(); }),
        ImageMenuItem::create(path("anniu1.png"), path("anniu2.png"), [this] { twoGridItemClick(); })};
    buttonLayer_ = Layer::create();
    Menu* menu = buttonLayer_->addChild(Menu::create({buttons_[0], buttons_[1]}));
    menu->setPosition(designPoint(0.5f, 0.15f));
    menu->alignItemsHorizontally(20);
}

Sprite* MiniGameJumpLadderScene::addDecoration() {
    const std::string picture = path(format("beidaoju%d.png", random() % 6 + 1));
    return decorations_.emplace_back(playLayer_->addChild(Sprite::create(picture), kDecorationZ));
}

void MiniGameJumpLadderScene::addCloud(LadderProp* cloud, Vec2 position) {
    cloud->setPosition(position);
    steps_.emplace_back(playLayer_->addChild(cloud, kCloudZ));
    cloudsSinceBomb_ = cloud->isBomb() ? 0 : cloudsSinceBomb_ + 1;
}

void MiniGameJumpLadderScene::addPropActor() {
    const int chance = bombChance(cloudsSinceBomb_);
    const bool bomb = chance > 0 && random() % 100 < chance;
    addCloud(LadderProp::create(bomb, bomb ? 0 : -1), steps_.back()->getPosition() + kStep);
}

void MiniGameJumpLadderScene::update(float) {
    if (!isRunning()) return;
    GameTimeUpdate();
    hitBombProcess();
}

void MiniGameJumpLadderScene::jump(int clouds) {
    if (framesSinceExplosion_ || !isRunning()) return;
    setButtonsEnabled(false);
    audio::playEffect("touchWrong.mp3");
    // Counted at take-off, so it already names the target when land() reads it. Three or four
    // clouds lie beyond it after the first jump, and each later jump adds as many as it uses, so
    // the index stays within the deque.
    climberIndex_ += clouds;

    // The first jump takes her to her place on the screen; from then on the world moves instead.
    if (std::exchange(firstJump_, false)) {
        climber_->runAction(jumpBy(kHopSeconds, kStep * clouds, kStep.y * (clouds + 0.5f), 1));
    } else {
        climber_->runAction(jumpBy(kHopSeconds, {0, 0}, kStep.y * (clouds + 1), 1));
        moveBg(clouds);
    }
    // Four pictures of 0.05 s last as long as kHopSeconds, so the landing is handled as the hop
    // ends. Change one and the other must follow.
    climber_->runAction(sequence(
        animate(framesOf(path, {"ren1.png", "ren2.png", "ren3.png", "ren4.png"}), 0.05f),
        call([this, clouds] { clouds == 1 ? jumpOneGridEndCallBack() : jumpTwoGridEndCallBack(); })));
}

void MiniGameJumpLadderScene::land(int clouds) {
    climber_->setPicture(path("ren1.png"));
    setButtonsEnabled(true);

    LadderProp* cloud = steps_.at(climberIndex_);
    if (cloud->isBomb()) {
        // A bomb gives no point. The buttons are enabled again by now, but jump() refuses while
        // `framesSinceExplosion_` holds a value.
        cloud->stopAllActions();
        cloud->setVisible(false);
        return propBombRunAction();
    }

    addScore(clouds);
    cloud->propFadeOut();
    // Every cloud taken off the front shifts the rest down by one, so the index goes down with it
    // and still means the climber's cloud.
    for (int i = 0; i < clouds && steps_.front()->getPositionX() < 0; ++i) {
        steps_.front()->removeFromParent();
        steps_.pop_front();
        --climberIndex_;
    }
}

void MiniGameJumpLadderScene::setButtonsEnabled(bool enabled) {
    for (MenuItem* button : buttons_) button->setEnabled(enabled);
}

void MiniGameJumpLadderScene::propBombRunAction() {
    Sprite* explosion = addSprite(playLayer_, path("baozha_1.png"), climber_->getPosition(), kExplosionZ);
    explosion->runAction(animate(framesOf(path, {"baozha_1.png", "baozha_2.png", "baozha_3.png"}), 0.1f));
    audio::playEffect("WhackBoo_boom.mp3");
    framesSinceExplosion_ = 0;
}

void MiniGameJumpLadderScene::hitBombProcess() {
    if (framesSinceExplosion_ && ++*framesSinceExplosion_ == kExplosionFrames) endPlay();
}

void MiniGameJumpLadderScene::moveBg(int clouds) {
    if (middleGround_) {
        scroll(middleGround_, clouds);
        if (hasLeftTheWindow(middleGround_)) std::exchange(middleGround_, nullptr)->removeFromParent();
    }
    updateBeiJingDaoju(clouds);
    ChangePropArray(clouds);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(int clouds) {
    if (hasLeftTheWindow(decorations_.front())) {
        decorations_.front()->removeFromParent();
        decorations_.pop_front();

        Sprite* decoration = addDecoration();
        const int jitterX = decorationJitter(random(), 5, 10);
        const int jitterY = decorationJitter(random(), 10, 4);
        decoration->setPosition(kMiniGameSizeDevice.width + decoration->getWidth() / 2 + jitterX,
                                kMiniGameSizeDevice.height + decoration->getHeight() + jitterY);
    }
    for (Sprite* decoration : decorations_) scroll(decoration, clouds);
}

void MiniGameJumpLadderScene::ChangePropArray(int clouds) {
    // New clouds are placed from the last cloud before this jump's scroll begins, so they take the
    // same move as the rest and keep the spacing.
    for (int i = 0; i < clouds; ++i) addPropActor();
    for (LadderProp* cloud : steps_) scroll(cloud, clouds);
}
