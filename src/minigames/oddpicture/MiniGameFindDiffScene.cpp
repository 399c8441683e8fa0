/*
 * Shows a grid with one odd picture and replaces it after each pick. InitPicMatrix() draws the
 * set, the cell and the pictures; a tap that hits a picture goes to pick(), which scores a right
 * one, fades everything and starts a frame count. update() runs that count and calls
 * ChangMatrixStyle() for the next grid, whose size follows the finds so far.
 */
#include "minigames/oddpicture/MiniGameFindDiffScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getFindDiffPath;

constexpr int kPictureZ = 2;
constexpr float kGap = dynamicValue(10);
constexpr float kFadeSeconds = 0.5f;
// Must outlast kFadeSeconds, or the pictures would be cut off in mid-fade: at 60 frames a second
// the fade takes 30 of these 40.
constexpr int kRebuildFrames = 40;
constexpr int kPointsPerFind = 2;

/// The middle of one of `count` cells in a line that is centred in `room`.
float cellMiddle(int index, int count, float cell, float room) {
    // Two cells of 100 with a gap of 10 in a room of 400 start at 95, which puts their middles at
    // 145 and 255.
    const float start = (room - count * cell - (count - 1) * kGap) * 0.5f;
    return start + index * (cell + kGap) + cell / 2;
}

}  // namespace

Scene* MiniGameFindDiffScene::scene() {
    return create()->assembleScene({.background = MiniGameUtil::getUICommonPath("gamebg.png"),
                                    .scenery = path("theatre.png"),
                                    .seconds = 45});
}

bool MiniGameFindDiffScene::init() {
    if (!MiniGamePlayLayer::init()) return false;
    addSelectFrame();
    InitPicMatrix(pictureGridFor(foundCount_));
    scheduleUpdate();
    setTouchMode(TouchMode::Share);
    return true;
}

void MiniGameFindDiffScene::addSelectFrame() {
    selectFrame_ = addChild(Sprite::create(path("select1.png")), kPictureZ);
    selectFrame_->setVisible(false);
}

void MiniGameFindDiffScene::InitPicMatrix(PictureGrid grid) {
    const int set = lastPairId_ = getPairId(lastPairId_);
    const int normal = drawNormalPicture(set, foundCount_);
    // Drawn from the same count as the grid, so the cell lies inside it; otherwise `oddIndex_`
    // would keep its old value.
    const PictureCell oddCell = confirmRuleDifId(foundCount_);

    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const PictureCell cell{row, column};
            // The size before the picture is added is the index it is about to get.
            if (cell == oddCell) oddIndex_ = pictures_.size();
            addPicture(cell == oddCell ? oddPictureOf(set) : normal, cell, grid);
        }
    }
}

void MiniGameFindDiffScene::addPicture(int number, PictureCell cell, PictureGrid grid) {
    Picture* picture = addChild(make<Picture>(path(format("a%d.png", number))), kPictureZ);
    pictures_.emplace_back(picture);

    Sprite* sprite = picture->pictureSprite();
    const Vec2 room = designPoint(1, 0.9f);
    sprite->setPosition(cellMiddle(cell.column, grid.columns, sprite->getWidth(), room.x),
                        cellMiddle(cell.row, grid.rows, sprite->getHeight(), room.y));
    sprite->setOpacity(0);
    sprite->runAction(fadeIn(kFadeSeconds));
}

bool MiniGameFindDiffScene::onTouchBegan(const Touch& touch) {
    // One pick per grid: taps do nothing until the next one is built.
    if (rebuildFrames_) return true;
    const auto picked = std::ranges::find_if(pictures_, [&](const Picture* picture) {
        return picture->pictureSprite()->containsWorldPoint(touch.location);
    });
    if (picked != pictures_.end()) pick(picked - pictures_.begin());
    return true;
}

void MiniGameFindDiffScene::pick(std::size_t index) {
    const bool isOdd = index == oddIndex_;
    if (isOdd) {
        addScore(kPointsPerFind);
        ++foundCount_;
    }
    // Despite their names, the first is the happy sound.
    audio::playEffect(isOdd ? "touchWrong.mp3" : "touchCorrect.mp3");

    selectFrame_->setPicture(path(isOdd ? "select2.png" : "select1.png"));
    selectFrame_->setPosition(pictures_[index]->pictureSprite()->getPosition());
    selectFrame_->setVisible(true);
    selectFrame_->runAction(fadeOut(kFadeSeconds));
    for (Picture* picture : pictures_) picture->pictureSprite()->runAction(fadeOut(kFadeSeconds));
    rebuildFrames_ = 0;
}

void MiniGameFindDiffScene::update(float) {
    if (!isRunning()) return;
    GameTimeUpdate();
    // Asked again, since the time may have run out in the call above.
    if (isRunning() && rebuildFrames_ && ++*rebuildFrames_ == kRebuildFrames) ChangMatrixStyle();
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    rebuildFrames_.reset();
    selectFrame_->setVisible(false);
    // The same frame serves for every pick, so its fade has to be undone.
    selectFrame_->setOpacity(255);
    // Emptied before the rebuild, because InitPicMatrix() takes `oddIndex_` from the size.
    for (Picture* picture : std::exchange(pictures_, {})) picture->removeFromParent();
    InitPicMatrix(pictureGridFor(foundCount_));
}
