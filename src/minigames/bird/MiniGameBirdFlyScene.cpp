/*
 * Joins the flying world, the scenery behind it, the clock and the score into one play. `goStart`
 * sends the bird off; from then on each frame ticks the clock and updates the score until the bird
 * is down, which ends the play. Running out of time only takes away control, so the last fall
 * still counts towards the distance. Pickups report to `collect`, which changes the time left.
 */
#include "minigames/bird/MiniGameBirdFlyScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;

constexpr float kDistancePerPoint = 10;

enum Z { kSceneryZ, kWorldZ = 2 };

}  // namespace

Scene* MiniGameBirdFlyScene::scene() {
    return create()->assembleScene({.background = path("beijing.png"), .seconds = 20, .start = Start::Tap});
}

bool MiniGameBirdFlyScene::init() {
    if (!MiniGamePlayLayer::init()) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    // The order matters here: the game layer's camera needs this layer, and the scenery pieces
    // added by `LoadMiddleLayer` need the game layer's bird.
    middleLayer_ = addChild(Layer::create(), kSceneryZ);
    MiniGameUtil::scaleLayerToMiddleBottom(middleLayer_, kMiniGameSizeDevice);
    const auto onCollected = std::bind_front(&MiniGameBirdFlyScene::collect, this);
    gameLayer_ = addChild(BirdFlyGameLayer::createLevel(middleLayer_, onCollected), kWorldZ);
    LoadMiddleLayer();
    // Last, so that the clock sees where the bird has got to in this frame.
    scheduleUpdate();
    return true;
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    fill(clouds_);
    fill(hills_);
}

void MiniGameBirdFlyScene::fill(SceneryRow& row) {
    const Vec2 anchor{0.5f, row.floats ? 0.5f : 0};
    // Holds a reference to the row, which works because both rows are members of this scene and
    // not copies.
    const auto onPassed = [&row](BirdFlyElement& piece) { row.append(piece, 0.5f, 1); };

    // For a window 1000 wide the cursor starts at 200, so the first piece lands between 500 and
    // 1000. Later pieces follow at gaps of 300 to 800, and those that rejoin the row at 500 to
    // 1000.
    row.cursor = 0.2f * kMiniGameSizeDevice.width;
    for (int left = createRandomInt(3, 5); left > 0; --left) {
        const std::string file =
            format("%s%d.png", row.pictures, createRandomInt(row.firstPicture, row.lastPicture));
        Node* piece = BirdFlyElement::createScenery(gameLayer_->bird(), file, anchor, onPassed);
        row.append(*middleLayer_->addChild(piece), 0.3f, 0.8f);
    }
}

// Measures from the piece placed last, not from the window, so a piece that rejoins always lands
// beyond all the others in its row.
void MiniGameBirdFlyScene::SceneryRow::append(Node& piece, float smallestGap, float largestGap) {
    const auto [width, height] = kMiniGameSizeDevice;
    cursor += randomBetween(smallestGap * width, largestGap * width);
    piece.setPosition(cursor, floats ? randomBetween(0.4f * height, 0.6f * height) : 0);
}

void MiniGameBirdFlyScene::goStart() {
    MiniGamePlayLayer::goStart();
    gameLayer_->startFlight();
}

void MiniGameBirdFlyScene::update(float) {
    // A knocked-out bird counts as flying until it lands, so the clock runs on while it drops.
    if (gameLayer_->bird()->isFlying()) GameTimeUpdate();
    ChangeStateToResult();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    frameClock().tick();
    // The fraction is cut off: 1239 points flown score 123.
    setScore(static_cast<int>(gameLayer_->distanceFlown() / kDistancePerPoint));
    report();
    // Control does not come back, even if a heart caught during the fall adds seconds again.
    if (frameClock().isUp()) gameLayer_->bird()->loseControl();
}

void MiniGameBirdFlyScene::ChangeStateToResult() {
    if (gameLayer_->bird()->isDown()) endPlay();
}

// `rule.seconds` is negative for a black balloon and so shortens the play. `rule.feedback` must
// not be null, which holds because the game layer does not report dark clouds.
void MiniGameBirdFlyScene::collect(const PickupRule& rule, Vec2 windowPosition) {
    frameClock().addSeconds(rule.seconds);
    Sprite* feedback = addSprite(this, path(rule.feedback), windowPosition, kWorldZ);
    feedback->runAction(sequence(moveBy(0.3f, {0, 120}), fadeOut(0.3f), removeSelf()));
}
