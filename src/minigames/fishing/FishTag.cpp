/*
 * Sends a fish across the sea from a random side, at a random depth and speed. In each free frame
 * `live()` moves it, replaces it once it is far enough outside, or else tries to bite. Once
 * hooked, the base class carries it to the boat and calls the same `leave()`, so either way a new
 * fish follows.
 */
#include "minigames/fishing/FishTag.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "minigames/fishing/FishingChance.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr int kLastSmallKind = 5;
constexpr float kSpecialSpeed = dynamicValue(2.1f);
constexpr int kBonusSeconds = 5;

}  // namespace

FishTag::FishTag(MiniGameFishingScene& game, int kind)
    : FishingCatch(game, format("y%d.png", kind),
                   kind <= kLastSmallKind
                       ? Traits{.points = 2, .pace = 1, .hang = 1, .scaleInBoat = 0.1f}
                       : Traits{.points = 5, .pace = 0.5f, .hang = 1, .scaleInBoat = 0.1f}),
      width_(getWidth()) {
    const bool rightwards = createRandomInt(0, 9) > 4;
    speed_ = (randomTenths(10) + 1) * game.unit() * (rightwards ? 1.0f : -1.0f);
    const int y = createRandomInt(static_cast<int>(kMiniGameSizeDevice.height * 0.1f),
                                  static_cast<int>(game.seaTop() - 2 * getHeight()));
    // The start must lie within the two widths at which `live()` gives the fish up. With 0.5 from
    // `randomTenths`, it is 1.5 widths outside.
    const float outside = width_ * (randomTenths(5) + 1);

    setPosition(rightwards ? -outside : kMiniGameSizeDevice.width + outside, static_cast<float>(y));
    // The position, which `hang()` later ties to the hook, now means a point 30 percent of the
    // width from the picture's left edge.
    setAnchorPoint({0.3f, 0.5f});
    if (rightwards) setScaleX(-1);
}

void FishTag::makeSpecial() {
    const int look = createRandomInt(11, 12);
    std::vector<SpriteFrame> frames;
    for (int frame = 1; frame <= 4; ++frame) {
        frames.push_back(
            SpriteFrame::fromFile(MiniGameUtil::getFishingPath(format("y%d_%d.png", look, frame))));
    }
    // Needs the frames before they are moved into the animation below.
    setFrame(frames.front());
    runAction(forever(animate(std::move(frames), 0.1f)));
    // Replaces the random speed but keeps the direction chosen at the start.
    speed_ = std::copysign(kSpecialSpeed, speed_);
    special_ = true;
}

void FishTag::live() {
    const float x = getPositionX() + speed_;
    setPositionX(x);
    // Tests both sides whatever the direction, and returns so that a fish that has left cannot
    // bite.
    if (x < -2 * width_ || x > kMiniGameSizeDevice.width + 2 * width_) return leave();
    if (bite()) onHooked();
}

void FishTag::leave() {
    game().addOneFishToScene();
    removeFromParent();
}

void FishTag::onHooked() {
    // Undoes the mirroring of a fish bound for the right, so that the same rotation fits both
    // directions.
    setScaleX(1);
    setRotation(game().rod().hook().getRotation() + 90);
    if (!special_) return;
    game().frameClock().addSeconds(kBonusSeconds);
    stopAllActions();
    game().showGain("j5s.png", getPosition(), 60);
}
