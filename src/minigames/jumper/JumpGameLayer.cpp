/*
 * Builds the jumping world and keeps extending it. `createLevel` runs `init` and then `loadLevel`,
 * where the jumper comes first because the camera, blocks and clouds all need it. Each frame
 * steers the jumper by the latest tilt and then adds a pattern if the column is too short.
 * `blockCursor_` carries the column's upper end from one pattern to the next.
 */
#include "minigames/jumper/JumpGameLayer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "minigames/framework/MiniGameStagecraft.h"
#include "minigames/jumper/BRFollow.h"
#include "minigames/jumper/GameElement.h"
#include "minigames/jumper/JumpPatterns.h"

using namespace engine;

namespace {

// A tilt is cut off at this value either way, so the sideways speed is at most 0.6 * 25 = 15
// points a frame.
constexpr double kFullTilt = 0.6;
constexpr double kSpeedPerTilt = 25;

enum Z { kCloudZ, kBlockZ, kJumperZ };

}  // namespace

JumpGameLayer* JumpGameLayer::createLevel(ParallaxFollow::Backdrops backdrops) {
    auto* level = makeAndInit<JumpGameLayer>();
    if (level) level->loadLevel(std::move(backdrops));
    return level;
}

bool JumpGameLayer::init() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    scheduleUpdate();
    setAccelerometerEnabled(true);
    return true;
}

void JumpGameLayer::loadLevel(ParallaxFollow::Backdrops backdrops) {
    jumper_ = addChild(Jumper::create(), kJumperZ);
    jumper_->setPosition(designPoint(0.5f, 0.08f));
    const Rect world{0, 0, kMiniGameSizeDevice.width, kMiniGameSizeDevice.height * kHeightInWindows};
    BRFollow::create(jumper_, world, std::move(backdrops))->startOn(this);
    // The jumper must already be in position, since `needsBlocks` measures from its height.
    InitMatrix();
    addClouds();
}

void JumpGameLayer::addClouds() {
    float y = 0.5f * kMiniGameSizeDevice.height;
    for (int left = createRandomInt(2, 4); left > 0; --left) {
        GameElement* cloud = addChild(GameElement::create(GameElement::Kind::Cloud, jumper_), kCloudZ);
        // Each cloud is at least its own height above the previous one.
        y += randomFraction() * kMiniGameSizeDevice.height * 0.5f + cloud->pictureSize().height;
        cloud->setPosition(GameElement::drawCloudX(), y);
    }
}

void JumpGameLayer::onAcceleration(const Acceleration& reading) {
    logLine("acc: x = %lf, y = %lf, z = %lf", reading.x, reading.y, reading.z);
    // Readings need not keep step with frames, so only the latest is kept for `didOperate`.
    reading_ = reading;
}

void JumpGameLayer::update(float) {
    didOperate();
    MatrixUpdate();
}

void JumpGameLayer::didOperate() {
    jumper_->setHorizontalSpeed(
        static_cast<float>(std::clamp(reading_.x, -kFullTilt, kFullTilt) * kSpeedPerTilt));
}

bool JumpGameLayer::needsBlocks() const {
    return blockCursor_ - jumper_->getPositionY() < kMiniGameSizeDevice.height;
}

// Fills the first stretch in one go, with easy patterns only.
void JumpGameLayer::InitMatrix() {
    blockCursor_ = 0.5f * kMiniGameSizeDevice.height;
    while (needsBlocks()) InitOneMatrix(drawEasyPattern());
}

void JumpGameLayer::MatrixUpdate() {
    // At most one pattern is added per frame; if the column is still short, the next frame adds
    // another.
    if (needsBlocks()) InitOneMatrix(drawPattern(blockCursor_));
}

void JumpGameLayer::InitOneMatrix(int pattern) {
    // One picture's size sets the spacing for all blocks, although each block draws its own
    // picture.
    const Size block = textureCache().sizeOf(MiniGameUtil::getJumpPath("d10.png"));
    const std::vector<Vec2> centers = layOutPattern(pattern, block, blockCursor_, kMiniGameSizeDevice.width);
    for (const Vec2 center : centers) {
        addChild(GameElement::create(GameElement::Kind::Block, jumper_), kBlockZ)->setPosition(center);
    }
    // The last centre is in the top row, because the layout runs upwards and every pattern has a
    // block in its last row.
    const float topRow = centers.back().y;
    // With the top row at 1000, a block height of 40 and a gap of 160, the next pattern's lowest
    // row is centred at 1200.
    blockCursor_ = topRow + block.height + drawPatternGap(topRow);
}
