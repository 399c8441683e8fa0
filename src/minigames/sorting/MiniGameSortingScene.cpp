/*
 * Keeps a stack of toys in which only the lowest can be swiped. The touch methods judge a swipe
 * and store it in `swipe_`; update() then plays it frame by frame through ChangeSortArray(). A
 * right swipe sends the toy to its box, lets the others sink and scores at the end, while a wrong
 * one makes the toy blink and stay. The score decides how many boxes are open, and so which toys
 * may come next.
 */
#include "minigames/sorting/MiniGameSortingScene.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getSortingPath;

constexpr int kStackHeight = 4;
constexpr float kSwipeSeconds = 0.25f;
// The length of kSwipeSeconds at 60 frames a second; the two have to change together.
constexpr int kSwipeFrames = 15;

constexpr int kFirstBoxTag = 100;
/// In fractions of the design size.
constexpr Vec2 kBoxPlaces[SortingRules::kBoxCount]{{0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.3f}, {0.2f, 0.3f}};

enum Z { kFurnitureZ, kToyZ, kRoofZ };

Vec2 footOfTheStack() {
    return designPoint(0.5f, 0.2f);
}

}  // namespace

Scene* MiniGameSortingScene::scene() {
    return create()->assembleScene({.background = MiniGameUtil::getUICommonPath("gamebg.png"),
                                    .scenery = path("playroom.png"),
                                    .seconds = 45});
}

bool MiniGameSortingScene::init() {
    if (!MiniGamePlayLayer::init()) return false;
    playLayer_ = addChild(createTopLayer(), 1);
    // Comes first, because both the stack and the labels on the boxes take their toys from this
    // choice.
    rules_.ConfirmActorId();
    InitSortArray();
    addTower();
    addBoxes();
    scheduleUpdate();
    setTouchMode(TouchMode::Share);
    return true;
}

void MiniGameSortingScene::InitSortArray() {
    for (int place = 0; place < kStackHeight; ++place) SortInitOneActor(place);
}

void MiniGameSortingScene::SortInitOneActor(int place) {
    SortActor* actor = SortActor::create(rules_.nextToy(SortingRules::openBoxes(getScore())));
    actor->setPosition(footOfTheStack() + Vec2{0, actor->getHeight()} * place);
    stack_.emplace_back(playLayer_->addChild(actor, kToyZ));
}

void MiniGameSortingScene::addTower() {
    Sprite* tower = addSprite(playLayer_, path("tower.png"), footOfTheStack(), kFurnitureZ);
    tower->setAnchorPoint({0.5f, 0.2f});
    // New toys slide out from behind the roof.
    const Vec2 aboveTheStack = stack_.back()->getPosition() + Vec2{0, stack_.back()->getHeight() / 2};
    addSprite(playLayer_, path("roof.png"), aboveTheStack, kRoofZ)->setAnchorPoint({0.5f, 0});
    addSprite(playLayer_, path("kuang.png"), footOfTheStack(), kFurnitureZ);
}

void MiniGameSortingScene::addBoxes() {
    // All boxes are made now, and those not yet open are merely hidden, so each can be found by
    // its tag later.
    for (int i = 0; i < SortingRules::kBoxCount; ++i) {
        Sprite* box =
            playLayer_->addChild(Sprite::create(path("xiangzi.png")), kFurnitureZ, kFirstBoxTag + i);
        box->setPosition(designPoint(kBoxPlaces[i].x, kBoxPlaces[i].y));
        box->setScale(0.8f);
        SortActor* label = box->addChild(SortActor::create(rules_.toyOf(i)));
        label->setPosition(pointIn(box, 0.5f, 0.4f));
        label->setScale(0.6f);
    }
    showOpenBoxes();
}

void MiniGameSortingScene::showOpenBoxes() {
    for (int i = 0; i < SortingRules::kBoxCount; ++i) {
        playLayer_->getChildByTag(kFirstBoxTag + i)->setVisible(i < SortingRules::openBoxes(getScore()));
    }
}

Vec2 MiniGameSortingScene::boxPositionOf(const SortActor* actor) const {
    return playLayer_->getChildByTag(kFirstBoxTag + rules_.boxOf(actor->toy()))->getPosition();
}

bool MiniGameSortingScene::onTouchBegan(const Touch&) {
    touchUsed_ = false;
    return true;
}

void MiniGameSortingScene::onTouchMoved(const Touch& touch) {
    // A new swipe needs both the last animation to be over and a fresh touch, so one long drag
    // cannot sort two toys.
    if (!isRunning() || swipe_ || touchUsed_) return;
    // Measured by the height on purpose: that puts the limit a little to the right of the stack.
    if (touch.startLocation.x >= 0.4f * kMiniGameSizeDevice.height) return;
    // Taken from where the touch began, so a slow drag adds up; in a window 640 wide it has to
    // pass 64.
    const float distance = touch.location.x - touch.startLocation.x;
    if (std::abs(distance) <= 0.1f * kMiniGameSizeDevice.width) return;
    touchUsed_ = true;
    judgeSwipe(distance > 0);
}

void MiniGameSortingScene::judgeSwipe(bool rightwards) {
    // Only the side counts: boxes 0 and 3 are on the left, 1 and 2 on the right, and a swipe does
    // not tell upper from lower.
    const bool belongsRight = boxPositionOf(stack_.front()).x > footOfTheStack().x;
    swipe_ = Swipe{.correct = rightwards == belongsRight};
    audio::playEffect(swipe_->correct ? format("slRight%d.mp3", createRandomInt(1, 3)) : "slWrong.mp3");
}

void MiniGameSortingScene::update(float) {
    if (isRunning()) GameTimeUpdate();
    // A toy that is still on its way when the time runs out does not count.
    if (isRunning() && swipe_) ChangeSortArray();
}

void MiniGameSortingScene::ChangeSortArray() {
    // Frame 0 starts the animation and frame 15 closes the swipe; the updates between only count.
    const int frame = swipe_->frames++;
    if (frame == 0) {
        if (swipe_->correct) {
            sendLowestToItsBox();
        } else {
            stack_.front()->runAction(blink(kSwipeSeconds, 5));
        }
    } else if (frame == kSwipeFrames) {
        if (swipe_->correct) countLowest();
        swipe_.reset();
    }
}

void MiniGameSortingScene::sendLowestToItsBox() {
    // The new toy goes in at place 4, one above the usual stack, so that it can sink to place 3
    // with the others. Until countLowest() the stack holds five.
    SortInitOneActor(kStackHeight);
    SortActor* lowest = stack_.front();
    lowest->runAction(spawn(moveTo(kSwipeSeconds, boxPositionOf(lowest)), scaleTo(kSwipeSeconds, 0.1f)));
    for (std::size_t i = 1; i < stack_.size(); ++i) {
        stack_[i]->runAction(moveTo(kSwipeSeconds, stack_[i - 1]->getPosition()));
    }
}

void MiniGameSortingScene::countLowest() {
    stack_.front()->removeFromParent();
    stack_.pop_front();
    addScore(1);
    // Must follow addScore(), since the new score may open another box.
    showOpenBoxes();
}
