/*
 * Builds the Brick Breaker field and holds what its elements share: the balls, the two pickups,
 * the rocket and the count of bricks. The elements find their own collisions in their steps and
 * report back through `breakBrick()`, `rollForPickup()`, `AddBallToScene()` and `addRocket()`.
 * `update()` reports while the play runs and watches for its end, and touches drag the paddle or
 * fire the rocket.
 */
#include "minigames/breakout/MiniGameBreakOutScene.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getBreakOutPath;

constexpr int kFirstBallTag = 10;
constexpr int kRocketTag = 100;

enum Z { kBrickZ = 1, kPaddleAndBallZ, kPropZ, kWallZ };

}  // namespace

Scene* MiniGameBreakOutScene::scene() {
    return create()->assembleScene({.background = path("bj.png"), .start = Start::AtOnce});
}

bool MiniGameBreakOutScene::init() {
    if (!MiniGamePlayLayer::init()) return false;
    // The order matters: the other steps place things by the measured field, the ball and the
    // walls need the paddle, and the bricks need the drawn colours.
    measureField();
    addPaddle();
    AddBallToScene();
    drawColors();
    InitBrickMatrix();
    addWalls();
    addPickups();
    scheduleUpdate();
    setTouchMode(TouchMode::Share);
    return true;
}

void MiniGameBreakOutScene::measureField() {
    brickSize_ = textureCache().sizeOf(path("zhuankuai1.png"));
    wallSize_ = textureCache().sizeOf(path("tiao.png"));

    const float width = kBrickColumns * brickSize_.width;
    field_.left = (kMiniGameSizeDevice.width - width) / 2;
    field_.right = field_.left + width;
    field_.top = windowSize().height - dynamicValue(100);
    field_.floor = wallSize_.height;
    // Row r stands r + 1 brick heights below the top, so row 5 lies on this line and releases
    // nothing; row 6 is the first that does.
    field_.pickupLine = field_.top - 6 * brickSize_.height;
}

void MiniGameBreakOutScene::addPaddle() {
    paddle_ = addChild(make<Plate>(*this), kPaddleAndBallZ);
    paddle_->setPosition(kMiniGameSizeDevice.width / 2, field_.floor + paddle_->getHeight() / 2);
}

void MiniGameBreakOutScene::AddBallToScene() {
    // Lost balls stay in the list, so its size gives each ball a new tag: 10, 11 and so on. Adding
    // may move the list's storage, so never call this from a loop over `balls()`.
    Ball* ball =
        addChild(make<Ball>(*this), kPaddleAndBallZ, kFirstBallTag + static_cast<int>(balls_.size()));
    // Puts the ball's lower edge a tenth of its height above the paddle, clear of a touch at the
    // start.
    ball->setPosition(paddle_->getPositionX(),
                      field_.floor + paddle_->getHeight() + 0.6f * ball->getHeight());
    balls_.emplace_back(ball);
}

void MiniGameBreakOutScene::drawColors() {
    for (int color = 1; color <= kBrickColors; ++color) colorPictures_.at(color) = confirmColorId();
}

int MiniGameBreakOutScene::confirmColorId() const {
    // Draws again until the picture is free. This ends because at most four of the five pictures
    // are taken when a colour is drawn; entries not yet drawn are 0 and match none.
    while (true) {
        const int picture = createRandomInt(0, kBrickColors - 1) + 1;
        if (std::ranges::count(colorPictures_, picture) == 0) return picture;
    }
}

int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    return colorPictures_.at(brickColor(layout, row, column));
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    const int layout = createRandomInt(0, kBrickLayouts - 1);
    const auto [width, height] = brickSize_;
    for (int row = 0; row < brickRows(layout); ++row) {
        for (int column = 0; column < kBrickColumns; ++column) {
            if (!isExistBrick(layout, row, column)) continue;
            Brick* brick = addChild(make<Brick>(*this, getColorMatrixId(layout, row, column)), kBrickZ);
            brick->setPosition(field_.left + (column + 0.5f) * width, field_.top - (row + 1) * height);
            // Counts bricks, not cells, since the gaps must not keep the play from ending.
            ++bricksLeft_;
        }
    }
}

void MiniGameBreakOutScene::addWalls() {
    const auto addWall = [this](float x, float y) {
        return addSprite(this, path("tiao.png"), {x, y}, kWallZ);
    };
    const float middle = kMiniGameSizeDevice.width / 2;
    const float thickness = wallSize_.height;
    addWall(middle, field_.top)->setScaleY(2);
    addWall(middle, thickness / 2);

    const float foot = 0.8f * paddle_->getHeight() + thickness;
    const float length = field_.top - foot + 2 * thickness;
    // The walls are drawn at double thickness, so a centre one thickness outside puts the inner
    // edge right on the field's border: with a thickness of 20, the wall is 40 wide and its centre
    // 20 away.
    for (const float x : {field_.left - thickness, field_.right + thickness}) {
        Sprite* wall = addWall(x, foot + length / 2);
        wall->setRotation(90);
        // Turned by 90 degrees, the wall has its length along the picture's x axis. The extra 3
        // lets it run on by one and a half picture widths at each end.
        wall->setScale(length / wallSize_.width + 3, 2);
    }
}

void MiniGameBreakOutScene::addPickups() {
    ballPickup_ = addChild(make<PropElement>(*this, PropKind::BallPickup), kPropZ);
    rocketPickup_ = addChild(make<PropElement>(*this, PropKind::RocketPickup), kPropZ);
}

void MiniGameBreakOutScene::update(float) {
    // The end takes two frames: the first still reports the score and sets `ending_`, which stops
    // the touches, and the next one ends the play.
    if (ending_) return endPlay();
    report();
    ending_ = !hasBallInPlay() || bricksLeft_ == 0;
}

bool MiniGameBreakOutScene::onTouchBegan(const Touch& touch) {
    // Only a touch above the lowest 30 percent of the height fires. Firing again in flight changes
    // nothing.
    if (isPlaying() && rocket_ && touch.location.y > 0.3f * kMiniGameSizeDevice.height) rocket_->fire();
    return true;
}

void MiniGameBreakOutScene::onTouchMoved(const Touch& touch) {
    if (isPlaying()) paddle_->slideBy(touch.delta().x);
}

void MiniGameBreakOutScene::breakBrick(Brick& brick) {
    brick.removeFromParent();
    // Call this once for each brick: a second call would take the count past 0, and the test in
    // `update()` would miss the end.
    --bricksLeft_;
    addScore(1);
}

void MiniGameBreakOutScene::rollForPickup(Vec2 position) {
    if (!ballPickup_->hasDropsLeft() && !rocketPickup_->hasDropsLeft()) return;
    const std::optional<PropKind> kind =
        choosePickup(createRandomInt(0, 99), ballPickup_->canDrop(), rocketPickup_->canDrop() && !rocket_);
    if (kind) (kind == PropKind::BallPickup ? ballPickup_ : rocketPickup_)->dropFrom(position);
}

void MiniGameBreakOutScene::addRocket() {
    rocket_ = addChild(make<PropElement>(*this, PropKind::Rocket), kPropZ, kRocketTag);
    rocket_->setPosition(paddle_->getPositionX(), paddle_->getHeight() + rocket_->getHeight() / 2);
}

void MiniGameBreakOutScene::removeRocket() {
    // There must be a rocket. The member is cleared first, so `rocket()` is null from here on and
    // a new rocket pickup may drop.
    std::exchange(rocket_, nullptr)->removeFromParent();
}
